/*
 * Converts a QVariant to the storage form of an InformixType, mapping each failure to a server
 * error number. convertValue dispatches on the type's storage class to one helper per class. The
 * date-time helper builds a full "YYYY-MM-DD hh:mm:ss.fffff" string and cuts out the type's fields
 * with fieldStart and fieldEnd. Character types only get a length check, and unknown or INTERVAL
 * types pass through unchanged.
 */
#include "demoserver/valueconversion.h"

#include "demoserver/informixerror.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace demo {

namespace {

using Base = InformixType::Base;

QVariant toInteger(const QVariant &value, const InformixType &type)
{
    qint64 whole = 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        whole = value.toLongLong();
        break;
    // Text is tried as a whole number first, then as a double truncated toward zero, so "12.9"
    // gives 12 and "-3.5" gives -3. Magnitudes from 9.2e18 up are refused because they would not
    // fit a qint64.
    default: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        whole = text.toLongLong(&ok);
        if (!ok) {
            const double number = text.toDouble(&ok);
            if (!ok || !std::isfinite(number))
                throw informixError(-1213);
            if (std::abs(number) >= 9.2e18)
                throw informixError(-1215);
            whole = qint64(std::trunc(number));
        }
        break;
    }
    }
    // Only widths of 2 and 4 bytes are range-checked, and each one also refuses its most negative
    // value (-32768, -2147483648). Any other width keeps the full qint64 range.
    const qint64 bytes = type.definedSize();
    if (bytes == 2 && (whole < -32767 || whole > 32767))
        throw informixError(-1214);
    if (bytes == 4 && (whole < -2147483647 || whole > 2147483647))
        throw informixError(-1215);
    return QVariant(whole);
}

QVariant toReal(const QVariant &value)
{
    bool ok = false;
    const double number = value.typeId() == QMetaType::QString
                              ? value.toString().trimmed().toDouble(&ok)
                              : value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw informixError(-1213);
    return QVariant(number);
}

QVariant toBoolean(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value;
    const QString text = value.toString().trimmed().toLower();
    if (text == u"t" || text == u"1" || text == u"true")
        return QVariant(true);
    if (text == u"f" || text == u"0" || text == u"false")
        return QVariant(false);
    throw informixError(-1260);
}

// Accepts the ISO form and the server's default DBDATE form (MM/DD/YYYY).
QDate parseDate(const QString &text)
{
    // The ISO form is read from the first ten characters, so a time may follow it. The
    // month/day/year form is only tried on text of at most ten characters.
    QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid() && text.size() <= 10)
        date = QDate::fromString(text, QStringLiteral("M/d/yyyy"));
    return date;
}

QVariant toDate(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return value.toDate().toString(Qt::ISODate);
    const QString text = value.toString().trimmed();
    const QDate date = parseDate(text);
    // Text longer than ten characters is accepted only when a space or 'T' follows the date;
    // whatever comes after is dropped.
    if (!date.isValid() || (text.size() > 10 && text[10] != u' ' && text[10] != u'T'))
        throw informixError(-1218);
    return date.toString(Qt::ISODate);
}

// "YYYY-MM-DD hh:mm:ss.fffff" positions of each field's first and last character.
int fieldStart(int field)
{
    // Offsets into the full string built by toDateTime: year, month, day, hour, minute and second
    // start at 0, 5, 8, 11, 14 and 17, and a field past Second starts at 19, the dot before the
    // fraction.
    static constexpr int starts[] = {0, 0, 5, 0, 8, 0, 11, 0, 14, 0, 17};
    return field > InformixType::Second ? 19 : starts[field];
}

int fieldEnd(int field)
{
    static constexpr int ends[] = {4, 0, 7, 0, 10, 0, 13, 0, 16, 0, 19};
    // End offsets are exclusive, and a field n places past Second ends at 20 + n, keeping n
    // fraction digits. A type running from hour to second keeps characters 11 to 18, e.g.
    // "14:05:09".
    return field > InformixType::Second ? 20 + (field - InformixType::Second) : ends[field];
}

QVariant toDateTime(const QVariant &value, const InformixType &type)
{
    QString text;
    if (value.typeId() == QMetaType::QDateTime)
        text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    else
        text = value.toString().trimmed();
    if (text.size() > 10 && text[10] == u'T')
        text[10] = u' ';

    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?: (\d{1,2})(?::(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,5}))?)?)?)?$)"));
    static const QRegularExpression timeForm(
        QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,5}))?)?$)"));
    int parts[6] = {1, 1, 1, 0, 0, 0};
    QString fraction;
    if (const auto match = form.match(text); match.hasMatch()) {
        for (int i = 0; i < 6; ++i) {
            if (!match.captured(i + 1).isEmpty())
                parts[i] = match.captured(i + 1).toInt();
        }
        if (match.captured(4).isEmpty()) // a date alone means midnight
            parts[3] = 0;
        fraction = match.captured(7);
    } else if (const auto time = timeForm.match(text);
               time.hasMatch() && type.firstField() >= InformixType::Hour) {
        parts[3] = time.captured(1).toInt();
        parts[4] = time.captured(2).toInt();
        parts[5] = time.captured(3).toInt();
        fraction = time.captured(4);
    } else {
        throw informixError(-1262);
    }
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime clock(parts[3], parts[4], parts[5]);
    if (!date.isValid() || !clock.isValid())
        throw informixError(-1262);
    // The fraction is padded on the right to five digits, so ".5" becomes ".50000" before the
    // type's fields are cut out.
    QString full = date.toString(Qt::ISODate) + QLatin1Char(' ') + clock.toString(Qt::ISODate)
                   + QLatin1Char('.') + fraction.leftJustified(5, u'0');
    const int start = fieldStart(type.firstField());
    const int end = fieldEnd(type.lastField());
    return full.mid(start, end - start);
}

QVariant toText(const QVariant &value, const InformixType &type, bool cut)
{
    QString text;
    switch (value.typeId()) {
    case QMetaType::Bool:
        text = value.toBool() ? QStringLiteral("t") : QStringLiteral("f");
        break;
    case QMetaType::Double:
        text = QString::number(value.toDouble(), 'g', 17);
        break;
    case QMetaType::QByteArray:
        text = QString::fromUtf8(value.toByteArray());
        break;
    default:
        text = value.toString();
        break;
    }
    // A length of 0 or less means no limit. Longer text is cut to the length when `cut` is set and
    // refused with -1279 when it is not.
    if (type.length() > 0 && text.size() > type.length()) {
        if (!cut)
            throw informixError(-1279);
        text.truncate(type.length());
    }
    return text;
}

} // namespace

QVariant convertValue(const QVariant &value, const InformixType &type, bool cut)
{
    if (value.isNull())
        return {};
    switch (type.storage()) {
    case InformixType::Storage::Integer:
        return toInteger(value, type);
    case InformixType::Storage::Real:
        return toReal(value);
    case InformixType::Storage::Boolean:
        return toBoolean(value);
    case InformixType::Storage::Date:
        return toDate(value);
    case InformixType::Storage::DateTime:
    case InformixType::Storage::Time:
        return toDateTime(value, type);
    case InformixType::Storage::Binary:
        return value.typeId() == QMetaType::QByteArray ? value : value.toString().toUtf8();
    case InformixType::Storage::Text:
        break;
    }
    // Unknown types and INTERVAL return the value unconverted; other character types go through
    // toText.
    if (!type.known() || type.base() == Base::Interval)
        return value;
    return toText(value, type, cut);
}

} // namespace demo
