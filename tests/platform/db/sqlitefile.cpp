/*
 * Creates fixture.db in the object's temporary folder and writes to it straight through the SQLite
 * library. exec prepares one statement, binds each parameter by its variant type, steps once and
 * finalizes. A failure ends the program through qFatal rather than returning, so callers never
 * check results.
 */
#include "sqlitefile.h"

#include <QTest>

#include <sqlite3.h>

SqliteFile::SqliteFile()
{
    // Opening creates the file when it does not exist yet.
    if (sqlite3_open(path().toUtf8().constData(), &database_) != SQLITE_OK)
        qFatal("cannot create the fixture database: %s", sqlite3_errmsg(database_));
}

SqliteFile::~SqliteFile()
{
    sqlite3_close(database_);
}

QString SqliteFile::path() const
{
    return folder_.filePath(QStringLiteral("fixture.db"));
}

QString SqliteFile::connectionString(const QString &options) const
{
    // options is appended as given, so it must start with ";", as in ";StepAPI=1".
    return QStringLiteral("Driver=SQLite3;Database=") + path() + options;
}

void SqliteFile::exec(const QString &sql, const QVariantList &parameters)
{
    sqlite3_stmt *statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(database_, text.constData(), int(text.size()), &statement, nullptr)
        != SQLITE_OK)
        qFatal("fixture statement refused: %s: %s", text.constData(), sqlite3_errmsg(database_));
    // Variant i binds to SQLite parameter i + 1, because SQLite numbers parameters from 1.
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant &value = parameters[i];
        const int index = i + 1;
        if (value.isNull()) {
            sqlite3_bind_null(statement, index);
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()),
                              SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::Double) {
            sqlite3_bind_double(statement, index, value.toDouble());
        } else if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(statement, index, value.toLongLong());
        } else {
            const QByteArray utf8 = value.toString().toUtf8();
            sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()),
                              SQLITE_TRANSIENT);
        }
    }
    // A single step: a select counts as success on its first row, and the remaining rows are never
    // read.
    const int result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE && result != SQLITE_ROW)
        qFatal("fixture statement failed: %s: %s", text.constData(), sqlite3_errmsg(database_));
}
