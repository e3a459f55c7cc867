/*
 * Keeps the statement history as string values of the queries key, each named by the time of its
 * run in fixed-width digits, so name order is time order. save writes and trims, entries lists the
 * newest for the popup, and text reads one statement back by the value name an entry carries.
 */
#include "querytools/queryhistory.h"

#include "platform/error.h"
#include "platform/registry/registryapi.h"
#include "querytools/querystore.h"

namespace querytools {

using registry::RootKey;
using registry::ValueType;

void QueryHistory::save(const QString &text, const QDateTime &when)
{
    registry_.CreateKey(RootKey::LocalMachine, queriesKey);
    if (!registry_.SetKeyValue(RootKey::LocalMachine, queriesKey, valueName(when), ValueType::String, text))
        throw platform::Error(registry::registryErrorNumber,
                              QStringLiteral("Unable to write the registry value"));
    const QList<registry::NamedValue> values = registry_.EnumKeyValues(RootKey::LocalMachine, queriesKey);
    if (values.size() <= maximumEntries)
        return;
    // The first enumerated values are taken as the oldest: with 21 values, surplus is 2 and values
    // 0 and 1 are deleted, leaving 19.
    const qsizetype surplus = values.size() - entriesAfterTrim;
    for (qsizetype i = 0; i < surplus; ++i) {
        if (!registry_.DeleteKeyValue(RootKey::LocalMachine, queriesKey, values.at(i).name))
            throw platform::Error(registry::registryErrorNumber,
                                  QStringLiteral("Unable to delete the registry value"));
    }
}

QList<HistoryEntry> QueryHistory::entries() const
{
    QList<HistoryEntry> listed;
    if (!registry_.KeyExists(RootKey::LocalMachine, queriesKey))
        return listed;
    const QList<registry::NamedValue> values = registry_.EnumKeyValues(RootKey::LocalMachine, queriesKey);
    // Newest first; values written from outside beyond the popup's length are
    // the oldest and are left out.
    for (qsizetype i = values.size() - 1; i >= 0 && listed.size() < popupEntries; --i) {
        const registry::NamedValue &value = values.at(i);
        // Values of another type are skipped and do not count toward popupEntries.
        if (value.type != ValueType::String)
            continue;
        listed.append({value.name, caption(value.data.toString())});
    }
    return listed;
}

QString QueryHistory::text(const QString &valueName) const
{
    return registry_
        .GetKeyValue(RootKey::LocalMachine, queriesKey, valueName, ValueType::String, QString())
        .toString();
}

QString QueryHistory::valueName(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString QueryHistory::caption(const QString &text)
{
    // CR LF is replaced first so the pair becomes one space, not two: "a", CR LF, "b" gives "a b".
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // Line breaks typed on this platform are single characters.
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The cut comes after joining, so the caption is at most 90 characters of the one-line text.
    return line.left(captionLength);
}

} // namespace querytools
