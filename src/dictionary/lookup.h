#pragma once

#include "platform/xml/document.h"
#include "platform/xml/node.h"

#include <QString>

// Lookups in a loaded dictionary document. The document is lower case
// throughout, so every name is lower-cased before it is looked for (custom type
// names excepted: they come from the document already lower case).
namespace dictionary {

// A name as an XPath string literal that no character of it can end early.
QString xpathLiteral(const QString &value);

// Whether a table list name is a view rather than a table.
bool isViewName(const QString &name);

xml::Node tableNode(const xml::Document &document, const QString &table);
xml::Node viewNode(const xml::Document &document, const QString &view);
// A column below a table or view element.
xml::Node columnNode(const xml::Node &tableOrView, const QString &column);
xml::Node viewColumnNode(const xml::Document &document, const QString &view, const QString &column);
// The linkdata element naming the table that a table's column refers to.
xml::Node linkDataNode(const xml::Document &document, const QString &table, const QString &column);

xml::Node customTypeNode(const xml::Document &document, const QString &type);
xml::Node customTypeRestrictions(const xml::Document &document, const QString &type);
// The first allowed value of an enumeration type; the rest are its siblings.
xml::Node customTypeFirstValue(const xml::Document &document, const QString &type);

xml::Node storedProcNode(const xml::Document &document, const QString &procedure);
// `parameter` is the dictionary's key for it: "@" and the name after its first character.
xml::Node storedProcParamNode(const xml::Document &document, const QString &procedure,
                              const QString &parameter);
xml::Node storedProcExceptionList(const xml::Document &document, const QString &procedure);

} // namespace dictionary
