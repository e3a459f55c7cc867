/*
 * Makes the SQLite file the grid benchmarks read and reuses it while it is complete. A marker
 * table ready holds the row count of a finished fill, and ensureBenchData rebuilds the file only
 * when that count is missing or differs. fill writes table t in one transaction, with journaling
 * and syncing off, from a generator with a fixed seed. prepareBenchData takes the row count and
 * the folder from the arguments and the environment before calling ensureBenchData.
 */
#include "benchdata.h"

#include <QFile>

#include <sqlite3.h>

#include <array>
#include <random>

namespace {

// Owns one SQLite connection for its lifetime. A failed open makes every exec return false, and
// message() then gives SQLite's reason.
class Database final {
public:
    explicit Database(const QString &path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &handle_) != SQLITE_OK)
            ok_ = false;
    }
    ~Database() { sqlite3_close(handle_); }
    Q_DISABLE_COPY_MOVE(Database)

    bool exec(const char *sql) { return ok_ && sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    sqlite3 *handle() const { return handle_; }
    QString message() const { return QString::fromUtf8(sqlite3_errmsg(handle_)); }

    // Returns the first column of the first row of sql, or -1 when it cannot be prepared or yields
    // no row, as when table ready does not exist.
    qint64 count(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        qint64 result = -1;
        if (sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            result = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3 *handle_ = nullptr;
    bool ok_ = true;
};

constexpr std::array<const char *, 10> lastNames = {
    "Alvarez", "Berg", "Chen", "Dubois", "Eriksen", "Ångström", "Nakamura", "O'Brien", "Søndergaard", "Weiß"};
constexpr std::array<const char *, 10> firstNames = {
    "Maria", "Jonas", "Wei", "Zoë", "Pål", "Amélie", "Kenji", "Siobhán", "Ingrid", "Lukas"};
constexpr std::array<const char *, 8> words = {
    "forward", "greeting", "after", "hours", "transfer", "to", "operator", "mailbox"};

// Formats two 64-bit draws as 32 hex digits in 8-4-4-4-12 groups. Digits are taken four bits at a
// time from the low end: the first 16 from high, the rest from low.
QByteArray guid(std::mt19937_64 &random)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray text;
    const quint64 high = random(), low = random();
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            text += '-';
        const quint64 half = i < 16 ? high : low;
        text += hex[(half >> (4 * (i % 16))) & 0xf];
    }
    return text;
}

// Date and time text with years 2005 to 2020 and days 1 to 28, so every month's day is valid.
QByteArray stamp(std::mt19937_64 &random)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", int(2005 + random() % 16),
                  int(1 + random() % 12), int(1 + random() % 28), int(random() % 24),
                  int(random() % 60), int(random() % 60));
    return QByteArray(text);
}

// Produces 8 to 67 words, with CRLF instead of a space after every 13th word, so longer notes span
// several lines.
QByteArray notes(std::mt19937_64 &random)
{
    QByteArray text;
    const int count = int(8 + random() % 60);
    for (int i = 0; i < count; ++i) {
        text += words[random() % words.size()];
        text += (i % 13 == 12) ? "\r\n" : " ";
    }
    return text;
}

// Creates t and opens the transaction in one exec, inserts every row through one reused statement,
// then adds ready and commits. On any failure it returns false with SQLite's message; ready is
// then never written, so the file is not taken as complete.
bool fill(Database &database, qint64 rows, QString *error)
{
    if (!database.exec("pragma journal_mode = off; pragma synchronous = off;"
                       "create table t(id integer, objectid varchar(36), alias varchar(40), "
                       "displayname varchar(64), extension integer, modified timestamp, "
                       "notes text);"
                       "begin")) {
        *error = database.message();
        return false;
    }
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(database.handle(), "insert into t values (?, ?, ?, ?, ?, ?, ?)", -1,
                       &insert, nullptr);
    std::mt19937_64 random(20090304);
    const auto bindText = [&](int index, const QByteArray &text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, because each argument is a temporary
        // QByteArray that is gone after the call.
        sqlite3_bind_text(insert, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    };
    for (qint64 id = 1; id <= rows; ++id) {
        sqlite3_bind_int64(insert, 1, id);
        bindText(2, guid(random));
        // alias is unique per row, for example subscriber.42 for id 42.
        bindText(3, "subscriber." + QByteArray::number(id));
        bindText(4, QByteArray(lastNames[random() % lastNames.size()]) + ", "
                        + firstNames[random() % firstNames.size()]);
        // Extensions range from 1000 to 99999.
        sqlite3_bind_int64(insert, 5, qint64(1000 + random() % 99000));
        bindText(6, stamp(random));
        // About 4 rows in 100 get notes; the rest hold NULL.
        if (random() % 100 < 4)
            bindText(7, notes(random));
        else
            sqlite3_bind_null(insert, 7);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            *error = database.message();
            sqlite3_finalize(insert);
            return false;
        }
        // Resetting lets the same prepared statement take the next row's bindings.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    // ready is created inside the same transaction as the rows, so it exists only once every row
    // has been committed.
    const QByteArray done = "create table ready(n integer); insert into ready values ("
                            + QByteArray::number(rows) + "); commit";
    if (!database.exec(done.constData())) {
        *error = database.message();
        return false;
    }
    return true;
}

} // namespace

bool ensureBenchData(const QString &path, qint64 rows, QString *error)
{
    // An existing file is kept only when its ready table holds exactly the requested count. A file
    // from a stopped run, or one made for another count, is made again.
    if (QFile::exists(path)) {
        Database existing(path);
        if (existing.count("select n from ready") == rows)
            return true;
    }
    // Made under another name and renamed when complete, so that a stopped run
    // never leaves a half-filled file that looks ready.
    const QString part = path + QStringLiteral(".part");
    // Clears what a stopped earlier run left behind before filling.
    QFile::remove(part);
    {
        // The connection closes at the end of this block, before the file is renamed.
        Database database(part);
        if (!fill(database, rows, error))
            return false;
    }
    // The old file is removed first, because QFile::rename fails when the target exists.
    QFile::remove(path);
    if (!QFile::rename(part, path)) {
        *error = QStringLiteral("cannot rename %1").arg(part);
        return false;
    }
    return true;
}

BenchDataSet prepareBenchData(const QStringList &arguments, const QString &stem)
{
    BenchDataSet set;
    set.rows = 1000000;
    // --rows takes the next argument. at > 0 passes over the program name at index 0, and a
    // missing or non-numeric value gives 0 rows.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--rows")); at > 0)
        set.rows = arguments.value(at + 1).toLongLong();
    set.folder = QDir(qEnvironmentVariable("KASKEL_BENCH_DIR", QDir::currentPath()));
    // Stem export with 1000000 rows gives export-1000000.db.
    set.database = set.folder.filePath(QStringLiteral("%1-%2.db").arg(stem).arg(set.rows));
    QString error;
    if (!ensureBenchData(set.database, set.rows, &error))
        qFatal("cannot make the data set: %s", qPrintable(error));
    return set;
}
