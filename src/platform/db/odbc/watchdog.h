#pragma once

#include <QtGlobal>

#include <sql.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace db::odbc {

// Stops statements that run too long. Not every driver honours the query
// time-out attribute, so a thread of our own cancels the running call once its
// time is up. It also lets another thread cancel whatever is running.
// Calls on one session are made from one thread at a time.
//
// A call costs two atomic operations and no clock reading, because a fetch
// loop makes millions of them: the thread looks at the running call a few
// times a second and measures how long it has seen the same one.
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
    // state_ is 0 when no call runs, an odd number (the call's number) while
    // one runs, `stopping` while SQLCancel is under way and `stopped` after it.
    static constexpr quint64 stopping = 2;
    static constexpr quint64 stopped = 4;
    enum Reason : int { Timeout, Cancel };

    void begin(SQLHSTMT statement, int timeoutSeconds);
    void end();
    bool stop(quint64 call, Reason reason);
    void watch();

    std::atomic<quint64> state_ = 0;
    std::atomic<SQLHSTMT> statement_ = SQL_NULL_HSTMT;
    std::atomic<int> timeout_ = 0;
    std::atomic<int> reason_ = Timeout;
    std::atomic<bool> sleeping_ = false;
    quint64 calls_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::thread thread_;
    bool quit_ = false;
};

} // namespace db::odbc
