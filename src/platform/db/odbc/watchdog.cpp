/*
 * Times and cancels driver calls with one background thread, which starts on the first call that
 * has a time-out. begin() and end() bracket each call by publishing its odd number in state_.
 * watch() samples state_ and, when the same number stays for the whole time-out, calls stop().
 * stop() cancels under the mutex and leaves `stopping` and then `stopped`, which makes end()
 * throw.
 */
#include "platform/db/odbc/watchdog.h"

#include "platform/db/error.h"

#include <chrono>

namespace db::odbc {

namespace {

using Clock = std::chrono::steady_clock;

// How often the running call is looked at: often enough that a time-out is
// kept to within a tenth or so, never more than a few times a second.
std::chrono::milliseconds interval(int timeoutSeconds)
{
    // For example, 2 seconds gives 200 ms and 1 second gives 100 ms, while 5 seconds or more are
    // held to 500 ms.
    return std::chrono::milliseconds(qBound(50, timeoutSeconds * 100, 500));
}

} // namespace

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
    // calls_ goes 2, 4, 6 and the stored state 3, 5, 7, so a call number is never 0, `stopping` or
    // `stopped`, and each call differs from the one before it, which lets watch() tell a new call
    // from the one it is timing.
    calls_ += 2;
    statement_.store(statement, std::memory_order_relaxed);
    timeout_.store(timeoutSeconds, std::memory_order_relaxed);
    // state_ is stored last, so anyone who sees this call's number also sees its statement and
    // time-out.
    state_.store(calls_ | 1);
    if (timeoutSeconds <= 0)
        return;
    if (!thread_.joinable()) {
        std::lock_guard lock(mutex_);
        thread_ = std::thread(&Watchdog::watch, this);
    } else if (sleeping_.load()) {
        std::lock_guard lock(mutex_);
        wake_.notify_one();
    }
}

void Watchdog::end()
{
    for (;;) {
        quint64 state = state_.load();
        // An odd state means nobody stopped the call; a weak exchange may fail spuriously or lose
        // to stop(), and the loop then looks again.
        if (state & 1) {
            if (state_.compare_exchange_weak(state, 0))
                return;
        } else if (state == stopped) {
            // The state is cleared before throwing, so the next call starts from idle.
            state_.store(0);
            throw reason_.load() == Cancel ? Error::cancelled() : Error::timeout();
        } else if (state == stopping) {
            // SQLCancel runs under the lock; wait for it before the statement may go.
            std::lock_guard lock(mutex_);
        } else {
            return;
        }
    }
}

bool Watchdog::stop(quint64 call, Reason reason)
{
    std::lock_guard lock(mutex_);
    quint64 expected = call;
    // Only the call that the caller saw can be stopped: an even value or a newer call number makes
    // the exchange fail, so a late time-out or cancel never hits the next call.
    if (!(call & 1) || !state_.compare_exchange_strong(expected, stopping))
        return false;
    reason_.store(reason);
    SQLCancel(statement_.load());
    state_.store(stopped);
    return true;
}

void Watchdog::cancel()
{
    // With no call running the state is 0, which is even, so nothing is cancelled.
    stop(state_.load(), Cancel);
}

void Watchdog::watch()
{
    quint64 seen = 0;
    Clock::time_point since;
    std::unique_lock lock(mutex_);
    while (!quit_) {
        sleeping_.store(true);
        const quint64 call = state_.load();
        // With nothing to time, the thread waits until begin() or the destructor wakes it, and it
        // forgets the call it was timing.
        if (!(call & 1) || timeout_.load() <= 0) {
            wake_.wait(lock);
            sleeping_.store(false);
            seen = 0;
            continue;
        }
        sleeping_.store(false);
        const auto now = Clock::now();
        // Time is counted from when the thread first sees a call, so a call may run up to one
        // interval past its time-out.
        if (call != seen) {
            seen = call;
            since = now;
        } else if (now - since >= std::chrono::seconds(timeout_.load())) {
            // stop() takes the lock itself.
            lock.unlock();
            stop(call, Timeout);
            lock.lock();
            continue;
        }
        wake_.wait_for(lock, interval(timeout_.load()));
    }
}

} // namespace db::odbc
