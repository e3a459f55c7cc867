#pragma once

#include "app/windows/mainwindowparts.h"

#include <QObject>
#include <QString>

class QAction;

namespace xml {
class Document;
}

namespace app {

class TableDataView;

// The "Database" menu and the table list: switches the shared connection
// between databases, offers the mailbox stores the server has, lists the views
// or tables of the current database, loads its data dictionary and keeps the
// connection alive.
class DatabaseCatalog final : public QObject {
    Q_OBJECT

public:
    DatabaseCatalog(const MainWindowParts &parts, xml::Document &xmlDictionary,
                    TableDataView &dataView, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(DatabaseCatalog)

    // Rebuilds everything for the checked database, reconnecting first when
    // `reconnect` is set. False after a failure, which has been reported; the
    // grids are then empty and another database can be picked.
    bool InitalizeDB(bool &reconnect);
    void ClearDatabaseChecks();
    void SetupMBxDBTables();
    // The tabid of a table of the current database; empty when not found.
    QString strGetTabID(const QString &table);

    // The full path of the current database's dictionary file; only the file
    // name when the server is too old for a version folder.
    const QString &strDataDictionaryPath() const { return strDataDictionaryPath_; }
    bool bSystemDatabase() const { return bSystemDatabase_; }

    void database_Click(QAction *item);
    void mnuUseTablesOrViews_Click(QAction *clicked, bool checked);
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

    MainWindowParts parts_;
    xml::Document &xmlDictionary_;
    TableDataView &dataView_;
    QString strDataDictionaryPath_;
    bool bSystemDatabase_ = false;
};

} // namespace app
