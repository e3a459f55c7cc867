#pragma once

#include "platform/db/driver.h"
#include "demoserver/procedures.h"
#include "demoserver/translator.h"

#include <QHash>
#include <QStringList>

#include <memory>

namespace demo {

class DatabaseFiles;
class SessionHandle;

// A connection to one database of the demo server: its own file opened as
// "main", every other database attached under its name.
class DemoSession final : public db::Session {
public:
    // `database` is lower case, empty for a session without a current
    // database. Throws db::Error when a file cannot be opened or is not current.
    DemoSession(const DatabaseFiles &files, const QString &database, std::shared_ptr<const Procedures> procedures);
    ~DemoSession() override;
    Q_DISABLE_COPY_MOVE(DemoSession)

    std::unique_ptr<db::Cursor> execute(const QString &sql, int timeoutSeconds) override;
    void cancel() override;

private:
    void attach(const QStringList &schemas);
    std::unique_ptr<db::Cursor> query(const Translation &translation);
    void describeAgain(const Translation &translation);

    QString database_;
    Translator translator_;
    std::shared_ptr<const Procedures> procedures_;
    qint32 stamp_;
    QHash<QString, QString> paths_; // every database's file
    QStringList attached_;
    std::shared_ptr<SessionHandle> handle_;
};

} // namespace demo
