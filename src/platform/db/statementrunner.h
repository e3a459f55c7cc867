#pragma once

#include "platform/db/driver.h"
#include "platform/db/error.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace db {

class RowStore;

// How a statement run by StatementRunner ended.
struct StatementOutcome {
    // The statement returned rows (it had columns), whether or not any came.
    bool returnedRows = false;
    // As the driver reports it; -1 when not known.
    qint64 affectedRows = -1;
    qint64 rowsRead = 0;
    // Stopped by cancel(); `error` then holds the driver's report of it.
    bool cancelled = false;
    std::optional<Error> error;
};

// Runs one statement at a time on a connection of its own, on a worker thread,
// so the caller's thread never waits on the server. Rows are read on the
// worker and handed over in batches by queued signals; cancel() stops the
// statement on the server. Signals arrive on the runner's own thread, and
// finished() always comes last.
class StatementRunner final : public QObject {
    Q_OBJECT

public:
    struct Request {
        QString connectionString;
        QString sql;
        int commandTimeout = 30;
        int connectionTimeout = 15;
        // Only the affected-row count is wanted: no rows are read.
        bool noRecords = false;
    };

    explicit StatementRunner(Driver &driver, QObject *parent = nullptr);
    // Cancels a running statement and waits for the worker to end.
    ~StatementRunner() override;
    Q_DISABLE_COPY_MOVE(StatementRunner)

    // False, doing nothing, while a statement runs.
    bool start(const Request &request);
    bool isRunning() const { return running_; }
    // Asks the running statement to stop; it is asked again until it does,
    // since a driver may miss a request that comes before the call starts.
    void cancel();

signals:
    // The result's columns, before any rows.
    void columnsArrived(const std::vector<db::Column> &columns);
    // The next rows; `total` counts every row handed over so far.
    void rowsArrived(std::shared_ptr<const db::RowStore> rows, qint64 total);
    void finished(const db::StatementOutcome &outcome);

private:
    struct Shared;
    static void work(std::shared_ptr<Shared> shared, Request request, StatementRunner *runner);
    void join();

    Driver &driver_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    QTimer cancelAgain_;
    bool running_ = false;
};

} // namespace db
