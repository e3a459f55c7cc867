/*
 * Reads one field of the current record as text through appendValueText, so numbers, booleans and
 * dates come out in their value form, not the grid form. The positional reader strips leading tabs
 * and line breaks; the named reader returns the text unchanged.
 */
#include "browser/fieldtext.h"

#include "browser/cellformat.h"
#include "platform/db/recordset.h"

namespace browser {

namespace {

QByteArray valueText(const db::Field &field)
{
    QByteArray text;
    appendValueText(text, field.cell(), field.type());
    return text;
}

} // namespace

QString GetFieldText(const db::Recordset &recordset, int index)
{
    if (!recordset.isOpen())
        return {};
    const db::Field field = recordset.field(index);
    if (field.isNull())
        return {};
    // The stripping is done on the UTF-8 bytes, before they are decoded.
    return QString::fromUtf8(stripLeadingControlChars(valueText(field)));
}

QString GetFieldTextByName(const db::Recordset &recordset, const QString &name)
{
    if (name.isEmpty() || !recordset.isOpen())
        return {};
    const db::Field field = recordset.field(name);
    if (field.isNull())
        return {};
    return QString::fromUtf8(valueText(field));
}

} // namespace browser
