#pragma once

#include "app/connectionstring.h"
#include "app/orviaversion.h"
#include "platform/db/connection.h"
#include "platform/xml/document.h"

#include <QObject>
#include <QString>

namespace db {
class Driver;
}
namespace dictionary {
struct DatabaseInfo;
}

namespace app {

// Whether the table list shows the tables of the database or its views.
enum class TableMode { Tables, Views };

// The switches of the "Options" menu that shape what the browser shows.
enum class ViewOption {
    LockAliasColumn,
    LockUniqueColumn,
    ShowObjectIdInToolTip,
    ShowWhereClause,
    ShowDataAll,
    AlwaysOnTop,
};

// What every window of the program shares: the login fields as copied at the
// main window's start-up, the current database, the last connection string
// built, the main window's open connection, the edit switch, the table/view
// mode and the view options, the server version and the loaded dictionary.
// Menus show this state and change it through the setters; nothing reads it
// back from a check mark.
class Session final : public QObject {
    Q_OBJECT

public:
    explicit Session(db::Driver &driver, QObject *parent = nullptr);
    ~Session() override;
    Q_DISABLE_COPY_MOVE(Session)

    // Every connection of the program is opened through this driver: the ODBC
    // driver manager, or the embedded demo server.
    db::Driver &driver;

    QString strServerName;
    QString strPort;
    QString strLoginName;
    QString strPassword;
    // The server's name of the database the shared connection is opened on.
    QString strDatabase;
    QString strConnectionString;
    db::Connection cnMain;
    bool bEditMode = false;
    // The server's product version, read once after login.
    OrviaVersion version;

    LoginFields loginFields() const { return {strServerName, strPort, strLoginName, strPassword}; }

    // The current database by its "Database" menu item ("OrviaDirDB", …).
    const QString &databaseItem() const { return databaseItem_; }
    // Its entry in the database list; nullptr for an item the list lacks.
    const dictionary::DatabaseInfo *database() const;
    // Makes the item current and takes its server name into strDatabase.
    void setDatabaseItem(const QString &menuItem);

    TableMode tableMode() const { return tableMode_; }
    void setTableMode(TableMode mode);

    bool option(ViewOption option) const;
    void setOption(ViewOption option, bool on);

    // The dictionary of the current database (lower case throughout), empty
    // until a dictionary file was loaded, and the file it came from.
    xml::Document &xmlDictionary() { return xmlDictionary_; }
    const xml::Document &xmlDictionary() const { return xmlDictionary_; }
    QString strDataDictionaryPath;

signals:
    void databaseChanged(const QString &menuItem);
    void tableModeChanged(app::TableMode mode);
    void optionChanged(app::ViewOption option, bool on);

private:
    QString databaseItem_;
    TableMode tableMode_ = TableMode::Views;
    unsigned options_;
    xml::Document xmlDictionary_;
};

} // namespace app
