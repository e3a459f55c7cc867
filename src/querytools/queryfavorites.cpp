/*
 * Keeps named favorite statements as sub-keys of the favorites key in the machine-wide registry
 * store, each holding a Query and a DBName value. Lookups by name go through find, which scans the
 * sub-key names without regard to case, so read, store, remove and rename act on the key under its
 * stored spelling.
 */
#include "querytools/queryfavorites.h"

#include "platform/error.h"
#include "platform/registry/registryapi.h"
#include "querytools/querystore.h"

#include <QCoreApplication>

namespace querytools {

using registry::RootKey;
using registry::ValueType;

namespace {

const QString queryValue = QStringLiteral("Query");
const QString dbNameValue = QStringLiteral("DBName");

} // namespace

QueryFavorites::NameCheck QueryFavorites::checkName(const QString &name)
{
    // Checks run in order: empty, then longer than maximumNameLength (80 UTF-16 code units), then
    // forbidden characters.
    if (name.isEmpty())
        return NameCheck::Empty;
    if (name.size() > maximumNameLength)
        return NameCheck::TooLong;
    for (const QChar c : name) {
        // Other_Control is the Unicode Cc category, which covers tab, CR and LF.
        if (c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return NameCheck::ForbiddenCharacter;
    }
    return NameCheck::Valid;
}

QString QueryFavorites::forbiddenCharacterText()
{
    return QCoreApplication::translate("QueryFavorites",
                                       "A favorite name cannot hold a backslash or a control character");
}

QString QueryFavorites::keyOf(const QString &storedName) const
{
    return favoritesKey + QLatin1Char('\\') + storedName;
}

void QueryFavorites::ensureKey()
{
    registry_.CreateKey(RootKey::LocalMachine, favoritesKey);
}

QStringList QueryFavorites::names() const
{
    QStringList names = registry_.EnumSubKeys(RootKey::LocalMachine, favoritesKey);
    names.removeAll(QString());
    return names;
}

std::optional<QString> QueryFavorites::find(const QString &name) const
{
    if (name.isEmpty())
        return std::nullopt;
    // A linear scan over the sub-keys that returns the first one equal without regard to case.
    for (const QString &stored : names()) {
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return stored;
    }
    return std::nullopt;
}

std::optional<Favorite> QueryFavorites::read(const QString &name) const
{
    const std::optional<QString> stored = find(name);
    if (!stored)
        return std::nullopt;
    const QString key = keyOf(*stored);
    Favorite favorite;
    favorite.query =
        registry_.GetKeyValue(RootKey::LocalMachine, key, queryValue, ValueType::String, QString()).toString();
    favorite.dbName =
        registry_.GetKeyValue(RootKey::LocalMachine, key, dbNameValue, ValueType::String, QString()).toString();
    return favorite;
}

void QueryFavorites::store(const QString &name, const Favorite &favorite)
{
    if (checkName(name) != NameCheck::Valid)
        throw platform::Error(registry::registryErrorNumber, QStringLiteral("Invalid favorite name"));
    // An existing favorite keeps its stored key, so storing "Daily" over a stored "DAILY" rewrites
    // DAILY instead of adding a second key.
    const QString key = keyOf(find(name).value_or(name));
    registry_.CreateKey(RootKey::LocalMachine, key);
    // DBName is written before Query; when the Query write fails the key keeps the new DBName
    // beside the old Query.
    if (!registry_.SetKeyValue(RootKey::LocalMachine, key, dbNameValue, ValueType::String, favorite.dbName)
        || !registry_.SetKeyValue(RootKey::LocalMachine, key, queryValue, ValueType::String, favorite.query))
        throw platform::Error(registry::registryErrorNumber,
                              QStringLiteral("Unable to write the registry value"));
}

bool QueryFavorites::remove(const QString &name)
{
    const std::optional<QString> stored = find(name);
    // Deletion is tried only when a stored name was found.
    return stored && registry_.DeleteKeyTree(RootKey::LocalMachine, keyOf(*stored));
}

bool QueryFavorites::rename(const QString &oldName, const QString &newName)
{
    const std::optional<Favorite> favorite = read(oldName);
    // A name taken already, the old one in other case included, would be overwritten.
    if (!favorite || find(newName))
        return false;
    // store throws for an invalid new name before the old favorite is touched, and remove runs
    // only after store returned.
    store(newName, *favorite);
    return remove(oldName);
}

} // namespace querytools
