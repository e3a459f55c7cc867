#pragma once

#include "platform/db/driver.h"
#include "demoserver/contentsource.h"
#include "demoserver/procedures.h"

#include <memory>
#include <mutex>

// The embedded demo server: answers the program's connection strings with
// sessions on SQLite files built from the demo content.
namespace demo {

class DatabaseFiles;

class DemoDriver final : public db::Driver {
public:
    // `folder` holds (or will hold) the database files.
    DemoDriver(const QString &folder, ContentSource content, Procedures procedures = Procedures::standard());
    ~DemoDriver() override;
    Q_DISABLE_COPY_MOVE(DemoDriver)

    // Checks the login as the server does: any host name answers, the service
    // must be a port number, the account must be one of accounts(), the
    // database one of the demo's. Throws db::Error.
    std::unique_ptr<db::Session> connect(const QString &connectionString, int timeoutSeconds) override;

    // Builds or checks the database files now instead of at the first connect.
    void prepare();
    DatabaseFiles &files() { return *files_; }

private:
    // Connections may be opened on worker threads; the files are checked and
    // built by one at a time.
    std::mutex connecting_;
    std::unique_ptr<DatabaseFiles> files_;
    std::shared_ptr<const Procedures> procedures_;
};

} // namespace demo
