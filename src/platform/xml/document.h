#pragma once

#include "platform/xml/node.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace xml {

// Why the last load failed: code 0 means it did not.
struct ParseError {
    int code = 0;
    QString reason;
    // 1-based line and column of the place the parser stopped at; 0 when unknown.
    int line = 0;
    int column = 0;
};

// An XML document loaded from a file or from text, searched with XPath 1.0
// location paths. A new load replaces the whole tree; handles taken before
// become invalid.
class Document final {
public:
    Document();
    ~Document();
    Document(Document &&) noexcept;
    Document &operator=(Document &&) noexcept;

    // True when the document parsed; otherwise parseError() says why and the
    // document is empty, so lookups find nothing.
    bool loadFile(const QString &path);
    bool loadText(const QString &text);

    const ParseError &parseError() const { return error_; }

    Node documentElement() const;
    // The first node selected by the path, evaluated from the document itself.
    Node selectSingleNode(const QString &path) const;

private:
    bool loadBytes(const QByteArray &bytes, pugi::xml_encoding encoding);

    std::unique_ptr<pugi::xml_document> document_;
    ParseError error_;
};

} // namespace xml
