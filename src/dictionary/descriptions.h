#pragma once

#include "platform/xml/document.h"
#include "platform/xml/node.h"

#include <QString>

// The texts of the "Table Info" and "Column Info" boxes, composed from the
// dictionary document. Lines are separated by CR LF. A line whose dictionary
// value is missing is left out; nothing here ever reports an error.
namespace dictionary {

struct Description {
    QString text;
    // The label list to colour the text with; empty when the text stays plain.
    QString labels;
};

struct TableInformation {
    Description description;
    // The dictionary element of the table or view shown, null when it has none;
    // the column descriptions read it.
    xml::Node node;
};

// The description of the table or view `name` as the table list shows it.
// `viewMode` says whether the list shows views, which decides the header word.
TableInformation tableInformation(const xml::Document &document, const QString &name,
                                  bool viewMode);

// The description of a column of the table or view shown (`currentTable`, the
// node of tableInformation()); `column` as the column list shows it.
Description strFetchColumnDescription(const xml::Document &document,
                                      const xml::Node &currentTable, const QString &column);

// The text of a custom type: its description, a blank line and its restriction;
// empty when the type or its restrictions are not in the dictionary.
QString strFetchCustomData(const xml::Document &document, const QString &strCustomType);

} // namespace dictionary
