/*
 * Holds the program-wide state and emits a signal only when the database item, the table mode or
 * an option really changes. The view options are packed into one unsigned, one bit per ViewOption
 * value, which option and setOption test and change.
 */
#include "app/session.h"

#include "dictionary/databaselist.h"

namespace app {

namespace {

constexpr unsigned bit(ViewOption option)
{
    // Example: ShowWhereClause is the fourth enumerator, value 3, so its bit is 1 << 3 = 8.
    return 1U << unsigned(option);
}

// As a first start shows them: pinned columns, identifiers in the tooltip,
// the top 100 rows, no clause tabs.
constexpr unsigned defaultOptions = bit(ViewOption::LockAliasColumn)
                                    | bit(ViewOption::LockUniqueColumn)
                                    | bit(ViewOption::ShowObjectIdInToolTip);

} // namespace

Session::Session(db::Driver &driver, QObject *parent)
    : QObject(parent), driver(driver), cnMain(driver),
      databaseItem_(QStringLiteral("OrviaDirDB")), options_(defaultOptions)
{
}

Session::~Session() = default;

const dictionary::DatabaseInfo *Session::database() const
{
    return dictionary::findDatabase(databaseItem_);
}

void Session::setDatabaseItem(const QString &menuItem)
{
    // strDatabase is updated even when the item is already current; an item the list lacks leaves
    // it as it was.
    if (const dictionary::DatabaseInfo *info = dictionary::findDatabase(menuItem))
        strDatabase = info->databaseName;
    if (menuItem == databaseItem_)
        return;
    databaseItem_ = menuItem;
    emit databaseChanged(databaseItem_);
}

void Session::setTableMode(TableMode mode)
{
    if (mode == tableMode_)
        return;
    tableMode_ = mode;
    emit tableModeChanged(mode);
}

bool Session::option(ViewOption option) const
{
    return (options_ & bit(option)) != 0;
}

void Session::setOption(ViewOption option, bool on)
{
    if (this->option(option) == on)
        return;
    // Turning an option off clears only its bit through the complement mask; all other bits stay.
    options_ = on ? options_ | bit(option) : options_ & ~bit(option);
    emit optionChanged(option, on);
}

} // namespace app
