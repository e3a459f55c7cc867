/*
 * Writes CSV fields into a byte buffer, quoting only the fields that need it.
 */
#include "ui/grid/csvrow.h"

namespace ui {

namespace {

bool needsQuotes(QByteArrayView field)
{
    for (char c : field) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n')
            return true;
    }
    return false;
}

} // namespace

void appendCsvRow(QByteArray &out, std::span<const QByteArrayView> fields)
{
    bool first = true;
    for (QByteArrayView field : fields) {
        if (!first)
            out.append(',');
        first = false;
        if (!needsQuotes(field)) {
            out.append(field);
            continue;
        }
        out.append('"');
        qsizetype start = 0;
        // Copies the field in runs, each ending after a quote that is then doubled: a"b gives a",
        // then ", then b, so the output is "a""b".
        for (qsizetype i = 0; i < field.size(); ++i) {
            if (field[i] == '"') {
                out.append(field.sliced(start, i + 1 - start));
                out.append('"');
                start = i + 1;
            }
        }
        out.append(field.sliced(start));
        out.append('"');
    }
    out.append("\r\n");
}

} // namespace ui
