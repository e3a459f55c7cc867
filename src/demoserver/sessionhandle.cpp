/*
 * Attaches a progress handler and an authorizer to one SQLite connection, and detaches both before
 * closing it. start and finish set the deadline that the progress handler checks every
 * progressInterval steps. A non-zero return from the handler makes SQLite interrupt the statement,
 * and interruption reports which cause applied. restrict and unrestrict switch the authorizer
 * between allowing everything and limiting table access to named schemas, while recording what it
 * refused.
 */
#include "demoserver/sessionhandle.h"

#include <sqlite3.h>

namespace demo {

namespace {

// How many virtual machine steps pass between two looks at the clock.
constexpr int progressInterval = 1000;

} // namespace

SessionHandle::SessionHandle(sqlite3 *handle) : handle_(handle)
{
    // SQLite calls progress about every progressInterval virtual machine steps; a non-zero return
    // stops the statement with SQLITE_INTERRUPT.
    sqlite3_progress_handler(handle_, progressInterval, &SessionHandle::progress, this);
    sqlite3_set_authorizer(handle_, &SessionHandle::authorize, this);
}

SessionHandle::~SessionHandle()
{
    // Both callbacks are detached before closing so that SQLite cannot call back into this object
    // during or after its destruction.
    sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
    sqlite3_set_authorizer(handle_, nullptr, nullptr);
    sqlite3_close_v2(handle_);
}

void SessionHandle::start(int timeoutSeconds)
{
    // Both flags are cleared for each new statement, so a cancel() that arrives before start() is
    // lost.
    cancelled_.store(false);
    timedOut_.store(false);
    if (timeoutSeconds > 0) {
        // deadline_ is not atomic; it is written before hasDeadline_ is set, and progress reads it
        // only after seeing the flag.
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
        hasDeadline_.store(true);
    } else {
        hasDeadline_.store(false);
    }
}

void SessionHandle::finish()
{
    hasDeadline_.store(false);
}

db::Error SessionHandle::interruption() const
{
    return timedOut_.load() ? db::Error::timeout() : db::Error::cancelled();
}

int SessionHandle::progress(void *self)
{
    auto *session = static_cast<SessionHandle *>(self);
    // Cancellation is checked first and leaves timedOut_ false, so interruption reports it as
    // cancelled.
    if (session->cancelled_.load())
        return 1;
    if (session->hasDeadline_.load() && std::chrono::steady_clock::now() >= session->deadline_) {
        session->timedOut_.store(true);
        return 1;
    }
    return 0;
}

void SessionHandle::restrict(const QStringList &schemas, bool definitions)
{
    // The refusal records are cleared with each new restriction, so they describe only the
    // statement compiled under it.
    allowed_ = schemas;
    definitions_ = definitions;
    refusedTable_.clear();
    refusedStatement_ = false;
}

void SessionHandle::unrestrict()
{
    allowed_.reset();
}

int SessionHandle::authorize(void *self, int action, const char *first, const char *, const char *schema,
                             const char *inner)
{
    auto *session = static_cast<SessionHandle *>(self);
    // While unrestricted, every action is allowed.
    if (!session->allowed_)
        return SQLITE_OK;
    switch (action) {
    case SQLITE_PRAGMA:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        // Not statements of the server's language.
        session->refusedStatement_ = true;
        return SQLITE_DENY;
    case SQLITE_READ:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE: {
        const QString table = QString::fromUtf8(first);
        const QString in = QString::fromUtf8(schema);
        // The engine's own schema table may be read directly only when definitions is set. A read
        // made by a trigger or view (inner is non-null) is allowed through.
        if (action == SQLITE_READ && !inner && !session->definitions_
            && (table.compare(u"sqlite_master", Qt::CaseInsensitive) == 0
                || table.compare(u"sqlite_schema", Qt::CaseInsensitive) == 0
                || table.compare(u"sqlite_temp_master", Qt::CaseInsensitive) == 0)) {
            session->refusedTable_ = table;
            return SQLITE_DENY;
        }
        // A missing schema gives an empty string here, which matches none of these, so such a read
        // falls to the name lookup below.
        if (in == u"main" || in == u"temp" || inner || session->allowed_->contains(in))
            return SQLITE_OK;
        // SQLite passes no schema when none of a table's columns are read, so the table name alone
        // decides.
        if (!schema && session->reachable(table.toLower()))
            return SQLITE_OK;
        session->refusedTable_ = table;
        return SQLITE_DENY;
    }
    default:
        return SQLITE_OK;
    }
}

bool SessionHandle::reachable(const QString &table) const
{
    bool elsewhere = false;
    // Reached only from authorize after allowed_ has been checked, so dereferencing it is valid. A
    // table listed in main, temp or an allowed schema passes. One listed only elsewhere fails:
    // e.g. a table known only in a schema that was not allowed gives false.
    for (auto it = tables_.constBegin(); it != tables_.constEnd(); ++it) {
        if (!it.value().contains(table))
            continue;
        if (it.key() == u"main" || it.key() == u"temp" || allowed_->contains(it.key()))
            return true;
        elsewhere = true;
    }
    // A name found in no schema is treated as a common table expression or derived table and
    // allowed.
    return !elsewhere; // a common table expression or a derived table
}

} // namespace demo
