#include "app/backgroundconnect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <mutex>
#include <thread>

namespace app {

namespace {

// What the worker and the waiting caller share; whoever leaves last frees it.
struct Attempt {
    std::mutex mutex;
    bool done = false;
    bool abandoned = false;
    std::unique_ptr<db::Session> session;
    std::optional<db::Error> error;
};

// Beyond the driver's own time-out: the driver is given the chance to answer
// itself before the program says the server did not answer.
constexpr int graceMilliseconds = 3000;
constexpr int pollMilliseconds = 20;

} // namespace

db::Error BackgroundConnect::timedOut(int timeoutSeconds)
{
    return {-2147467259,
            QCoreApplication::translate("BackgroundConnect",
                                        "The server did not answer within %n second(s).", nullptr,
                                        timeoutSeconds),
            QStringLiteral("HYT00")};
}

BackgroundConnect::Result BackgroundConnect::run(db::Driver &driver, const QString &connectionString,
                                                 int timeoutSeconds, QEventLoop::ProcessEventsFlags events)
{
    auto attempt = std::make_shared<Attempt>();
    std::thread([attempt, &driver, connectionString, timeoutSeconds] {
        std::unique_ptr<db::Session> session;
        std::optional<db::Error> error;
        try {
            session = driver.connect(connectionString, timeoutSeconds);
        } catch (const db::Error &failure) {
            error = failure;
        } catch (const std::exception &failure) {
            error = db::Error(-1, QString::fromLocal8Bit(failure.what()));
        }
        const std::lock_guard lock(attempt->mutex);
        attempt->done = true;
        if (attempt->abandoned)
            return; // the session closes here, on this thread
        attempt->session = std::move(session);
        attempt->error = std::move(error);
    }).detach();

    running_ = true;
    cancelled_ = false;
    QElapsedTimer waited;
    waited.start();
    const qint64 limit = qint64(qMax(timeoutSeconds, 1)) * 1000 + graceMilliseconds;
    Result result;
    for (;;) {
        {
            const std::lock_guard lock(attempt->mutex);
            if (attempt->done) {
                result.outcome = attempt->session ? Outcome::Connected : Outcome::Failed;
                result.session = std::move(attempt->session);
                result.error = std::move(attempt->error);
                if (!result.session && !result.error)
                    result.error = db::Error(-1, QStringLiteral("The connection could not be opened."));
                break;
            }
            if (cancelled_ || waited.elapsed() >= limit) {
                attempt->abandoned = true;
                result.outcome = cancelled_ ? Outcome::Cancelled : Outcome::TimedOut;
                if (!cancelled_)
                    result.error = timedOut(timeoutSeconds);
                break;
            }
        }
        // Short waits: the loop takes the events that arrive meanwhile, a
        // click on Cancel among them when the caller allows it.
        QEventLoop loop;
        QTimer::singleShot(pollMilliseconds, &loop, &QEventLoop::quit);
        loop.exec(events);
    }
    running_ = false;
    return result;
}

void BackgroundConnect::cancel()
{
    cancelled_ = true;
}

} // namespace app
