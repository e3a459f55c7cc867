#include "platform/db/odbc/watchdog.h"

#include "platform/db/error.h"

namespace db::odbc {

Watchdog::~Watchdog()
{
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void Watchdog::begin(SQLHSTMT statement, int timeoutSeconds)
{
    std::lock_guard lock(mutex_);
    running_ = statement;
    stop_ = Stop::None;
    armed_ = timeoutSeconds > 0;
    if (!armed_)
        return;
    deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    if (!thread_.joinable())
        thread_ = std::thread(&Watchdog::watch, this);
    // A thread already waiting for an earlier deadline wakes by itself and
    // waits again, so most calls need no signal.
    else if (deadline_ < waitingUntil_)
        wake_.notify_one();
}

void Watchdog::end()
{
    Stop stop;
    {
        std::lock_guard lock(mutex_);
        running_ = SQL_NULL_HSTMT;
        armed_ = false;
        stop = stop_;
        stop_ = Stop::None;
    }
    if (stop == Stop::Timeout)
        throw Error::timeout();
    if (stop == Stop::Cancel)
        throw Error::cancelled();
}

void Watchdog::cancel()
{
    std::lock_guard lock(mutex_);
    if (running_ == SQL_NULL_HSTMT)
        return;
    stop_ = Stop::Cancel;
    SQLCancel(running_);
}

void Watchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (!armed_) {
            waitingUntil_ = std::chrono::steady_clock::time_point::max();
            wake_.wait(lock);
            continue;
        }
        if (std::chrono::steady_clock::now() >= deadline_) {
            armed_ = false;
            stop_ = Stop::Timeout;
            SQLCancel(running_);
            continue;
        }
        waitingUntil_ = deadline_;
        wake_.wait_until(lock, deadline_);
    }
}

} // namespace db::odbc
