#pragma once

#include <QtGlobal>

#include <sql.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace db::odbc {

// Stops statements that run too long. Not every driver honours the query
// time-out attribute, so a thread of our own cancels the running call once its
// time is up. It also lets another thread cancel whatever is running.
// Calls on one session are made from one thread at a time.
class Watchdog final {
public:
    Watchdog() = default;
    ~Watchdog();
    Q_DISABLE_COPY_MOVE(Watchdog)

    // Runs one driver call on `statement`. Throws db::Error when the time-out
    // passed or cancel() was called while it ran, whatever the call returned:
    // a late cancel may already have closed the statement's cursor.
    template <typename Call>
    SQLRETURN run(SQLHSTMT statement, int timeoutSeconds, Call call)
    {
        begin(statement, timeoutSeconds);
        const SQLRETURN result = call();
        end();
        return result;
    }

    // Cancels the running call, if any; safe from any thread.
    void cancel();

private:
    enum class Stop { None, Timeout, Cancel };

    void begin(SQLHSTMT statement, int timeoutSeconds);
    void end();
    void watch();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    SQLHSTMT running_ = SQL_NULL_HSTMT;
    bool armed_ = false;
    bool quit_ = false;
    Stop stop_ = Stop::None;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::steady_clock::time_point waitingUntil_;
};

} // namespace db::odbc
