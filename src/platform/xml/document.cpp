#include "platform/xml/document.h"

#include <QFile>

#include <algorithm>

namespace xml {

namespace {

// What the parser reports when the file cannot be read at all.
constexpr int fileNotReadable = pugi::status_file_not_found;

} // namespace

Document::Document() : document_(std::make_unique<pugi::xml_document>()) {}
Document::~Document() = default;
Document::Document(Document &&) noexcept = default;
Document &Document::operator=(Document &&) noexcept = default;

bool Document::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        document_->reset();
        error_ = {fileNotReadable, QStringLiteral("File was not found or could not be read"), 0, 0};
        return false;
    }
    return loadBytes(file.readAll(), pugi::encoding_auto);
}

bool Document::loadText(const QString &text)
{
    return loadBytes(text.toUtf8(), pugi::encoding_utf8);
}

bool Document::loadBytes(const QByteArray &bytes, pugi::xml_encoding encoding)
{
    const pugi::xml_parse_result result =
        document_->load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()),
                               pugi::parse_default, encoding);
    if (result) {
        error_ = {};
        return true;
    }
    // A partly built tree would answer lookups from a file known to be bad.
    document_->reset();
    // The parser gives a byte offset; people want a line and a column.
    const qsizetype offset = std::clamp<qsizetype>(result.offset, 0, bytes.size());
    const QByteArrayView before(bytes.constData(), offset);
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    error_.code = static_cast<int>(result.status);
    error_.reason = QString::fromUtf8(result.description());
    error_.line = static_cast<int>(before.count('\n')) + 1;
    error_.column = static_cast<int>(offset - lineStart) + 1;
    return false;
}

Node Document::documentElement() const
{
    return Node(document_->document_element());
}

Node Document::selectSingleNode(const QString &path) const
{
    return Node(*document_).selectSingleNode(path);
}

} // namespace xml
