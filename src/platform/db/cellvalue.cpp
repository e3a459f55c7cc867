/*
 * Turns a driver's Cell into display text or into a typed QVariant. textOf passes every text-like
 * kind through as UTF-8 unchanged. valueOf parses the ISO date and time text at fixed byte offsets
 * through number, dateOf and timeOf, so a DateTime has its date read at offset 0 and its time at
 * offset 11.
 */
#include "platform/db/cellvalue.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace db {

namespace {

// Reads `count` digits at `at`; -1 when they are not all digits.
int number(QByteArrayView text, qsizetype at, int count)
{
    // Checks the bounds first, so a text shorter than at + count gives -1 instead of reading past
    // its end.
    if (at + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

QDate dateOf(QByteArrayView text)
{
    // Offsets 0, 5 and 8 skip the two dashes of "YYYY-MM-DD". A field that fails gives -1, which
    // is handed to QDate as it is.
    return QDate(number(text, 0, 4), number(text, 5, 2), number(text, 8, 2));
}

// "hh:mm:ss[.fff…]" at `at`; fractions finer than a millisecond are dropped.
QTime timeOf(QByteArrayView text, qsizetype at)
{
    int milliseconds = 0;
    // A fraction needs a '.' at offset 8 and at least one byte after it. For example, ".5" gives 5
    // * 100 = 500 ms, and ".123456" stops after three digits once scale reaches 0, giving 123 ms.
    if (text.size() > at + 9 && text[at + 8] == '.') {
        int scale = 100;
        for (qsizetype i = at + 9; i < text.size() && scale > 0; ++i, scale /= 10) {
            if (text[i] < '0' || text[i] > '9')
                break;
            milliseconds += (text[i] - '0') * scale;
        }
    }
    // Hours, minutes and seconds sit at at, at + 3 and at + 6, between the colons.
    return QTime(number(text, at, 2), number(text, at + 3, 2), number(text, at + 6, 2),
                 milliseconds);
}

} // namespace

QString textOf(const Cell &cell)
{
    switch (cell.kind) {
    case Cell::Null: return QString();
    case Cell::Integer: return QString::number(cell.integer);
    // Using 'g' with FloatingPointShortest gives the shortest text that reads back to the same
    // double, so 0.1 becomes "0.1".
    case Cell::Real: return QString::number(cell.real, 'g', QLocale::FloatingPointShortest);
    case Cell::Boolean:
        return cell.integer ? QStringLiteral("True") : QStringLiteral("False");
    case Cell::Text:
    case Cell::Binary:
    case Cell::DateTime:
    case Cell::Date:
    // Binary bytes are decoded as UTF-8 as well, the same as Text.
    case Cell::Time: return QString::fromUtf8(cell.bytes);
    }
    // Reached only for a kind value outside the enum.
    return QString();
}

QVariant valueOf(const Cell &cell)
{
    switch (cell.kind) {
    case Cell::Null: return QVariant();
    case Cell::Integer: return QVariant(cell.integer);
    case Cell::Real: return QVariant(cell.real);
    case Cell::Boolean: return QVariant(cell.integer != 0);
    case Cell::Text: return QVariant(QString::fromUtf8(cell.bytes));
    case Cell::Binary: return QVariant(cell.bytes.toByteArray());
    case Cell::Date: return QVariant(dateOf(cell.bytes));
    case Cell::Time: return QVariant(timeOf(cell.bytes, 0));
    case Cell::DateTime:
        // DateTime text has its time after "YYYY-MM-DD ", so at offset 11. It is tagged UTC
        // because the text carries no zone.
        return QVariant(QDateTime(dateOf(cell.bytes), timeOf(cell.bytes, 11), Qt::UTC));
    }
    return QVariant();
}

} // namespace db
