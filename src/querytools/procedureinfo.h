#pragma once

#include <QString>

namespace xml {
class Document;
}

// The texts of the stored procedure window's "Stored Proc Info" and
// "Parameter Info" panes, composed from that window's own dictionary
// document. Lines are separated by CR LF; a line whose dictionary value is
// missing is left out.
namespace querytools {

struct InfoText {
    QString text;
    // The label list to colour the text with; empty when it stays plain.
    QString labels;
};

InfoText storedProcInfo(const xml::Document &document, const QString &procedure);

InfoText parameterInfo(const xml::Document &document, const QString &procedure, const QString &parameter);

// This window's text of a table's column: looked up directly under the table,
// without a header line or markers.
QString procColumnDescription(const xml::Document &document, const QString &strTableName,
                              const QString &strColumnName);

// This window's text of a custom type: its description, a blank line and its
// restriction (enumeration, length or regex).
QString procCustomData(const xml::Document &document, const QString &strCustomType);

} // namespace querytools
