#include "platform/db/statementrunner.h"

#include "platform/db/connection.h"
#include "platform/db/rowstore.h"

#include <QElapsedTimer>
#include <QMetaObject>

#include <atomic>
#include <mutex>

namespace db {

namespace {

// A batch goes to the caller after this many rows or this long, whichever
// comes first: large enough to cost little per row, small enough to show progress.
constexpr qint64 batchRows = 20000;
// Batches handed over but not yet taken: the worker waits above this, so the
// receiving thread is never flooded (its user's clicks still come through)
// and rows are not held twice over.
constexpr int batchesInFlight = 2;
constexpr qint64 batchMilliseconds = 150;
constexpr int cancelRepeatMilliseconds = 200;

} // namespace

struct StatementRunner::Shared {
    explicit Shared(Driver &driverToUse) : driver(driverToUse) {}
    Driver &driver;
    std::atomic<bool> cancelRequested{false};
    std::atomic<bool> done{false};
    std::atomic<int> inFlight{0};
    std::mutex mutex;
    Session *session = nullptr; // while the worker holds an open one

    void cancelSession()
    {
        std::lock_guard lock(mutex);
        if (session)
            session->cancel();
    }
};

StatementRunner::StatementRunner(Driver &driver, QObject *parent) : QObject(parent), driver_(driver)
{
    cancelAgain_.setInterval(cancelRepeatMilliseconds);
    connect(&cancelAgain_, &QTimer::timeout, this, [this] {
        if (shared_)
            shared_->cancelSession();
    });
}

StatementRunner::~StatementRunner()
{
    if (shared_) {
        shared_->cancelRequested.store(true);
        // A statement that misses the request still ends at its time-out.
        while (!shared_->done.load()) {
            shared_->cancelSession();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    join();
}

void StatementRunner::join()
{
    if (worker_.joinable())
        worker_.join();
}

bool StatementRunner::start(const Request &request)
{
    if (running_)
        return false;
    join();
    running_ = true;
    shared_ = std::make_shared<Shared>(driver_);
    worker_ = std::thread(&StatementRunner::work, shared_, request, this);
    return true;
}

void StatementRunner::cancel()
{
    if (!running_ || !shared_)
        return;
    shared_->cancelRequested.store(true);
    shared_->cancelSession();
    cancelAgain_.start();
}

void StatementRunner::work(std::shared_ptr<Shared> shared, Request request, StatementRunner *runner)
{
    StatementOutcome outcome;
    // Signals are sent from the runner's thread; a runner that is gone takes
    // nothing more (its destructor waits for this thread anyway).
    auto post = [runner](auto call) { QMetaObject::invokeMethod(runner, std::move(call), Qt::QueuedConnection); };
    try {
        Connection connection(shared->driver);
        connection.setConnectionTimeout(request.connectionTimeout);
        connection.setCommandTimeout(request.commandTimeout);
        if (shared->cancelRequested.load())
            throw Error::cancelled();
        connection.open(request.connectionString);
        {
            std::lock_guard lock(shared->mutex);
            shared->session = &connection.session();
        }
        struct Release {
            Shared &shared;
            ~Release()
            {
                std::lock_guard lock(shared.mutex);
                shared.session = nullptr;
            }
        } release{*shared};

        if (shared->cancelRequested.load())
            throw Error::cancelled();
        std::unique_ptr<Cursor> cursor = connection.session().execute(request.sql, request.commandTimeout);
        outcome.affectedRows = cursor->affectedRows();
        const std::vector<Column> columns = cursor->columns();
        outcome.returnedRows = !request.noRecords && !columns.empty();
        if (outcome.returnedRows) {
            post([runner, columns] { emit runner->columnsArrived(columns); });
            auto batch = std::make_shared<RowStore>(int(columns.size()));
            QElapsedTimer sinceBatch;
            sinceBatch.start();
            auto handOver = [&] {
                while (shared->inFlight.load() >= batchesInFlight && !shared->cancelRequested.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                outcome.rowsRead += batch->size();
                shared->inFlight.fetch_add(1);
                post([runner, shared, rows = std::shared_ptr<const RowStore>(std::move(batch)),
                      total = outcome.rowsRead] {
                    shared->inFlight.fetch_sub(1);
                    emit runner->rowsArrived(rows, total);
                });
                batch = std::make_shared<RowStore>(int(columns.size()));
                sinceBatch.restart();
            };
            while (cursor->fetch()) {
                batch->append(*cursor);
                if (batch->size() >= batchRows
                    || ((batch->size() & 255) == 0 && sinceBatch.elapsed() >= batchMilliseconds))
                    handOver();
                if (shared->cancelRequested.load())
                    throw Error::cancelled();
            }
            if (batch->size() > 0)
                handOver();
        }
    } catch (const Error &error) {
        outcome.error = error;
        outcome.cancelled = shared->cancelRequested.load();
    } catch (const std::exception &error) {
        outcome.error = Error(-1, QString::fromLocal8Bit(error.what()));
        outcome.cancelled = shared->cancelRequested.load();
    }
    shared->done.store(true);
    post([runner, outcome] {
        runner->running_ = false;
        runner->cancelAgain_.stop();
        emit runner->finished(outcome);
    });
}

} // namespace db
