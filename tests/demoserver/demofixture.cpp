/*
 * Builds a small demo server in a temporary folder for tests: the constructor writes a directory
 * and a mailbox schema script and procedure sources under assets, then creates the DemoDriver on
 * the files folder, handing it a ContentSource whose populate callback inserts the rows. All files
 * must be written before the driver is made, which is why it comes last. The static helpers run
 * SQL on a db::Session and turn its cells into QVariants, joined text, or a refusal's number and
 * text for tests to compare.
 */
#include "demofixture.h"

#include "demoserver/sqlitestatement.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

void write(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY returns from this void helper on failure, recording the test failure; the folders
    // are created first because opening the file does not create them.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// tbl_User declares a column of each type the schema test accepts, plus NVARCHAR(20, 4),
// SMALLFLOAT and DATETIME HOUR TO SECOND, which that test's pattern does not accept.
const char *directorySchema = R"(
CREATE TABLE tbl_User (
    ObjectID CHAR(36) NOT NULL,
    Alias VARCHAR(64) NOT NULL,
    DisplayName VARCHAR(64),
    CreationTime "DATETIME YEAR TO SECOND",
    BirthDate DATE,
    Active BOOLEAN,
    Quota INTEGER,
    Weight FLOAT,
    Rank SMALLINT,
    Big BIGINT,
    Price DECIMAL(10,2),
    Greeting BYTE,
    Notes TEXT,
    Remark LVARCHAR(500),
    Code CHAR(3),
    Counter SERIAL,
    Mood NVARCHAR(20, 4),
    Ratio SMALLFLOAT,
    Start "DATETIME HOUR TO SECOND",
    PRIMARY KEY (ObjectID)
);
CREATE TABLE tbl_Location (ObjectID CHAR(36) NOT NULL, DisplayName VARCHAR(64));
)";

// populate inserts into tbl_Message of both orviambxdb1 and orviambxdb2, so both stores need this
// table.
const char *mailboxSchema = R"(
CREATE TABLE tbl_Message (MessageObjectID CHAR(36) NOT NULL, Subject VARCHAR(128), Sender VARCHAR(64));
)";

void populate(sqlite3 *handle)
{
    // One transaction, with tables qualified by database name. u1 fills every column, including
    // 5000000000, beyond 32 bits, and a blob; u2 has a T-separated time, non-ASCII text and mostly
    // NULLs; u3 and u4 share Quota 7.
    demo::SqliteStatement::execute(handle, QStringLiteral(R"(
BEGIN;
INSERT INTO orviadirdb.tbl_User (ObjectID, Alias, DisplayName, CreationTime, BirthDate, Active, Quota, Weight,
    Rank, Big, Price, Greeting, Notes, Remark, Code, Counter, Mood, Ratio, Start) VALUES
 ('u1', 'anna', 'Anna Berg', '2009-03-04 13:45:07', '1970-05-06', 't', 100, 61.5, 1, 5000000000, 12.5,
  x'0102', 'long notes', 'remark', 'abc', 1, 'calm', 0.5, '08:30:00'),
 ('u2', 'Bert', 'Bert Öhman', '2010-01-02T03:04:05', NULL, 'f', NULL, NULL, 2, NULL, NULL, NULL, NULL, NULL, NULL, 2,
  NULL, NULL, NULL),
 ('u3', 'carl', 'Carl Dahl', NULL, NULL, 't', 7, NULL, 3, NULL, NULL, NULL, NULL, NULL, NULL, 3, NULL, NULL, NULL),
 ('u4', 'dora', 'Dora_Eck', NULL, NULL, 't', 7, NULL, 4, NULL, NULL, NULL, NULL, NULL, NULL, 4, NULL, NULL, NULL);
INSERT INTO orviadirdb.tbl_Location VALUES ('l1', 'Head office');
INSERT INTO orviambxdb1.tbl_Message VALUES ('m1', 'Hello', 'anna');
INSERT INTO orviambxdb2.tbl_Message VALUES ('m2', 'Second store', 'bert');
COMMIT;
)"));
}

} // namespace

QString DemoFixture::userViewSource()
{
    // A multi-line view with a trailing -- comment and a string literal holding a comma; the
    // constructor appends ";\n" when writing it into the directory script.
    return QStringLiteral("CREATE VIEW vw_User AS\n    SELECT ObjectID, Alias, DisplayName, CreationTime,\n"
                          "           Quota -- the mailbox quota\n"
                          "    FROM tbl_User WHERE Active = 't' AND Alias <> 'nobody, really'");
}

QString DemoFixture::setAliasSource()
{
    QString source = QStringLiteral(
        "CREATE FUNCTION csp_SetAlias(pObjectID CHAR(36),\n\tpAlias VARCHAR(8),\n\tpQuota INT DEFAULT 5,\n"
        "\tpWhen DATETIME YEAR TO SECOND DEFAULT NULL,\n\tpAuditAlias VARCHAR(64) DEFAULT NULL)\n"
        "\tRETURNING VARCHAR(8) AS Alias, INT;\n\n");
    // Eight comment lines lengthen the body between the signature and the UPDATE.
    for (int i = 0; i < 8; ++i)
        source += QStringLiteral("\t-- step %1: the alias is checked, written and reported back to the caller\n").arg(i);
    source += QStringLiteral("\tUPDATE tbl_User SET Alias = pAlias, Quota = pQuota WHERE ObjectID = pObjectID;\n"
                             "\tRETURN pAlias, pQuota;\nEND FUNCTION;\n");
    return source;
}

DemoFixture::DemoFixture() : DemoFixture(demo::Procedures()) {}

DemoFixture::DemoFixture(demo::Procedures procedures, const QMap<QString, QString> &sources)
{
    // Both folders sit under root_, which QTemporaryDir removes together with the fixture.
    assetFolder_ = root_.path() + QStringLiteral("/assets");
    filesFolder_ = root_.path() + QStringLiteral("/files");
    write(assetFolder_ + QStringLiteral("/schema/orviadirdb.sql"),
          QString::fromUtf8(directorySchema) + userViewSource() + QStringLiteral(";\n"));
    write(assetFolder_ + QStringLiteral("/schema/orviambxdb.sql"), QString::fromUtf8(mailboxSchema));
    write(assetFolder_ + QStringLiteral("/procedures/orviadirdb/csp_SetAlias.spl"), setAliasSource());
    write(assetFolder_ + QStringLiteral("/procedures/orviadirdb/csp_Nothing.spl"),
          QStringLiteral("CREATE PROCEDURE csp_Nothing(pA INT)\n\tRETURNING INT;\n"
                         "\tFOREACH SELECT Quota INTO pA FROM tbl_User\n\t\tRETURN pA WITH RESUME;\n\tEND FOREACH;\n"
                         "END PROCEDURE;"));
    // Extra sources are written after the two built-in ones, and write truncates, so a source
    // named csp_SetAlias or csp_Nothing replaces the built-in file.
    for (auto source = sources.cbegin(); source != sources.cend(); ++source)
        write(assetFolder_ + QStringLiteral("/procedures/orviadirdb/%1.spl").arg(source.key()), source.value());
    // Made last, once every asset file exists; content() supplies version 1.
    driver_ = std::make_unique<demo::DemoDriver>(filesFolder_, content(), std::move(procedures));
}

demo::ContentSource DemoFixture::content(int version) const
{
    demo::ContentSource source;
    source.assetFolder = assetFolder_;
    source.version = version;
    source.populate = populate;
    return source;
}

QString DemoFixture::connectionString(const QString &database, const QString &login, const QString &password)
{
    return QStringLiteral("Driver=IBM INFORMIX ODBC DRIVER;Host=demo;Server=norlaxorvia;Service=20532;"
                          "Protocol=onsoctcp;Database=%1;UID=%2;PWD=%3;DB_LOCALE=en_us.utf8;"
                          "CLIENT_LOCALE=en_us.utf8")
        .arg(database, login, password);
}

std::unique_ptr<db::Session> DemoFixture::connect(const QString &database)
{
    try {
        // On a db::Error the warning prints its number and text and nullptr is returned, so
        // callers must check the result before use.
        return driver_->connect(connectionString(database), 5);
    } catch (const db::Error &error) {
        qWarning("connect failed: %ld %s", error.number(), error.what());
        return nullptr;
    }
}

QVariant DemoFixture::value(const db::Cell &cell)
{
    switch (cell.kind) {
    case db::Cell::Null:
        return {};
    case db::Cell::Integer:
        return QVariant(cell.integer);
    case db::Cell::Real:
        return QVariant(cell.real);
    case db::Cell::Boolean:
        // Booleans arrive as integers: any non-zero value is true.
        return QVariant(cell.integer != 0);
    case db::Cell::Binary:
        return QVariant(cell.bytes.toByteArray());
    default:
        // Text, dates, times and any other kind are decoded as UTF-8 strings.
        return QVariant(QString::fromUtf8(cell.bytes));
    }
}

QList<QVariantList> DemoFixture::rows(db::Session &session, const QString &sql)
{
    QList<QVariantList> result;
    std::unique_ptr<db::Cursor> cursor = session.execute(sql, 5);
    while (cursor->fetch()) {
        QVariantList row;
        // The column count is read from the cursor for each row; a db::Error from execute or fetch
        // is not caught here and leaves rows.
        for (int i = 0; i < int(cursor->columns().size()); ++i)
            row << value(cursor->cell(i));
        result << row;
    }
    return result;
}

std::pair<long, QString> DemoFixture::refusal(db::Session &session, const QString &sql)
{
    try {
        std::unique_ptr<db::Cursor> cursor = session.execute(sql, 5);
        // Every row is fetched so that an error raised while fetching, not only one from execute,
        // is caught; a statement that runs gives {0, empty text}.
        while (cursor->fetch()) {
        }
    } catch (const db::Error &error) {
        return {error.number(), error.description()};
    }
    return {0, QString()};
}

QString DemoFixture::joined(const QList<QVariantList> &rows)
{
    QStringList lines;
    for (const QVariantList &row : rows) {
        QStringList values;
        for (const QVariant &value : row)
            values << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        lines << values.join(u',');
    }
    return lines.join(u'|');
}
