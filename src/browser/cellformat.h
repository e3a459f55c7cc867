#pragma once

#include "platform/db/cell.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// How a value becomes the text of a grid cell. Everything here works on UTF-8
// bytes because it runs once for every cell of a load that can reach a million
// rows; the QString forms are for callers that hold text already.
namespace browser {

// Appends the grid text of one value, chosen by the field's ADO type code:
// binary types always give "{binary}", date and time types "yyyy-mm-dd:hh-nn-ss",
// long text as stored, every other type the value with its leading tabs and line
// breaks removed (short text types also repaired by RepairUtf8). NULL appends
// nothing.
void appendCellText(QByteArray &out, const db::Cell &cell, int adoType);
// The same written at `out`, which has room for cellTextBound(cell) bytes;
// returns the end of what was written. For filling many cells into one buffer.
char *writeCellText(char *out, const db::Cell &cell, int adoType);
qsizetype cellTextBound(const db::Cell &cell);

// The value itself as text, unformatted: numbers in the program's number form,
// "True"/"False", text and date bytes as the driver gave them. NULL appends nothing.
void appendValueText(QByteArray &out, const db::Cell &cell, int adoType);

// Removes tabs, carriage returns and line feeds: only those at the start when
// `leadingOnly` is set, otherwise every one of them.
QString StripControlChars(const QString &text, bool leadingOnly);
// The leading-only form on bytes, without copying.
QByteArrayView stripLeadingControlChars(QByteArrayView utf8);

// Text that was stored as UTF-8 but read through a Western single-byte code page
// shows up as two or three characters per letter; this turns such text back into
// what was stored. Text that does not read that way is returned unchanged.
QString RepairUtf8(const QString &text);
void appendRepairedUtf8(QByteArray &out, QByteArrayView utf8);

} // namespace browser
