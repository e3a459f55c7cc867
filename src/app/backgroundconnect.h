#pragma once

#include "platform/db/driver.h"
#include "platform/db/error.h"

#include <QEventLoop>
#include <QString>

#include <memory>
#include <optional>

namespace app {

// Opens a connection on a worker thread while the caller's event loop keeps
// the windows painted (and, when allowed, usable): a server that does not
// answer must not freeze the program. The attempt ends when the driver answers,
// when cancel() is called, or when the wait is over; an attempt given up on
// finishes by itself on its thread and closes what it opened.
class BackgroundConnect final {
public:
    enum class Outcome { Connected, Failed, Cancelled, TimedOut };

    struct Result {
        Outcome outcome = Outcome::Failed;
        std::unique_ptr<db::Session> session; // Connected
        std::optional<db::Error> error;       // Failed
    };

    BackgroundConnect() = default;
    Q_DISABLE_COPY_MOVE(BackgroundConnect)

    // Connects with the driver's own time-out of `timeoutSeconds` and waits a
    // little longer than that at most. The driver must outlive the attempt.
    Result run(db::Driver &driver, const QString &connectionString, int timeoutSeconds,
               QEventLoop::ProcessEventsFlags events = QEventLoop::AllEvents);
    // Ends run() with Cancelled; called from the event loop run() keeps going.
    void cancel();

    bool running() const { return running_; }

    // The error a wait given up on reports.
    static db::Error timedOut(int timeoutSeconds);

private:
    bool running_ = false;
    bool cancelled_ = false;
};

} // namespace app
