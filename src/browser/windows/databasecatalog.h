#pragma once

#include "app/windows/mainwindowparts.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;

namespace db {
class Recordset;
}

namespace browser {

class TableDataView;

// The "Database" menu and the table list: switches the shared connection
// between databases, offers the mailbox stores the server has, lists the views
// or tables of the current database, loads its data dictionary and keeps the
// connection alive.
class DatabaseCatalog final : public QObject {
    Q_OBJECT

public:
    DatabaseCatalog(const app::MainWindowParts &parts, TableDataView &dataView,
                    QObject *parent = nullptr);
    ~DatabaseCatalog() override;
    Q_DISABLE_COPY_MOVE(DatabaseCatalog)

    // Rebuilds everything for the current database, reconnecting first when
    // `reconnect` is set. False after a failure, which has been reported; the
    // grids are then empty and another database can be picked.
    bool InitalizeDB(bool &reconnect);
    void SetupMBxDBTables();
    // The tabid of a table of the current database; empty when not found.
    QString strGetTabID(const QString &table);

    // The full path of the current database's dictionary file; only the file
    // name when the server is too old for a version folder.
    const QString &strDataDictionaryPath() const;
    bool bSystemDatabase() const { return bSystemDatabase_; }
    // The table list's record set; nullptr until a list was read.
    db::Recordset *tableList() const { return tableList_.get(); }
    void closeRecordsets();

    void timerKeepAlive_Timer();

signals:
    // A database initialisation has ended, well or not: the back history and
    // whatever belongs to the old table list are stale.
    void databaseInitialised();

private:
    void chooseDictionaryFile();
    void openTableList();
    void loadDictionary();
    void showFirstTable();
    void reportFailure(long number, const QString &description);

    app::MainWindowParts parts_;
    TableDataView &dataView_;
    std::unique_ptr<db::Recordset> tableList_;
    bool bSystemDatabase_ = false;
};

} // namespace browser
