/*
 * Checks the catalogue tables the demo server answers with: systables, syscolumns, sysviews,
 * sysprocedures and sysprocbody in the default database, plus the separate catalogues of a mailbox
 * store and sysmaster. One fixture and one session are made in initTestCase and shared by every
 * slot, and the slots only run SELECTs on it. Results come back through DemoFixture::rows as lists
 * of QVariant rows, with integers compared as qint64. Several slots rely on vw_user having tabid
 * 102, which tablesAndViews pins down.
 */
#include "demofixture.h"

#include "support/testregistry.h"

#include <QTest>

// The server's catalogue as the demo keeps it, built from the fixture's schema.
class DemoCatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every slot; a null session fails the whole test case here instead of each
    // slot dereferencing it.
    void initTestCase()
    {
        fixture_ = std::make_unique<DemoFixture>();
        session_ = fixture_->connect();
        QVERIFY(session_);
    }

    void tablesAndViews()
    {
        const QList<QVariantList> rows = DemoFixture::rows(
            *session_, QStringLiteral("select tabname, tabid, tabtype, owner, nrows from systables order by tabid"));
        QStringList system;
        QStringList user;
        for (const QVariantList &row : rows) {
            const QString name = row[0].toString();
            QCOMPARE(name, name.toLower());
            QCOMPARE(row[3].toString(), QStringLiteral("informix"));
            // Every name is stored lowercased. Ids below 100 are catalogue tables; user entries
            // are written name:tabtype:nrows, so tbl_user:T:4 is a table holding four rows and
            // vw_user:V:0 a view with nrows 0.
            if (row[1].toLongLong() < 100)
                system << name;
            else
                user << name + QLatin1Char(':') + row[2].toString() + QLatin1Char(':') + row[4].toString();
        }
        // The query orders by tabid, so these lists also fix the id order of the tables.
        QCOMPARE(system, (QStringList{"systables", "syscolumns", "sysviews", "sysusers", "sysprocedures", "sysprocbody"}));
        QCOMPARE(user, (QStringList{"tbl_user:T:4", "tbl_location:T:1", "vw_user:V:0"}));
        QCOMPARE(DemoFixture::rows(*session_, QStringLiteral("select tabid from systables where tabname = 'vw_user'")),
                 (QList<QVariantList>{{qint64(102)}}));
    }

    void columns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("colno");
        QTest::addColumn<int>("coltype");
        QTest::addColumn<int>("collength");

        // The rows show the NOT NULL bit as 256: required VARCHAR 269 is optional VARCHAR 13 plus
        // 256, and a required CHAR gives 256 alone.
        QTest::newRow("required CHAR carries the NOT NULL bit") << "tbl_user" << "objectid" << 1 << 256 << 36;
        QTest::newRow("required VARCHAR") << "tbl_user" << "alias" << 2 << 269 << 64;
        QTest::newRow("optional VARCHAR") << "tbl_user" << "displayname" << 3 << 13 << 64;
        QTest::newRow("DATETIME YEAR TO SECOND") << "tbl_user" << "creationtime" << 4 << 10 << 3594;
        QTest::newRow("DECIMAL(10,2)") << "tbl_user" << "price" << 11 << 5 << 2562;
        // The view's creationtime keeps the table's coltype and collength and, being the view's
        // fourth column, the same colno.
        QTest::newRow("view column takes its table's type") << "vw_user" << "creationtime" << 4 << 10 << 3594;
        QTest::newRow("catalogue describes itself") << "syscolumns" << "colname" << 1 << 13 << 128;
    }

    // Table and column are pasted into quoted literals; the comparison needs exactly one matching
    // row carrying all three values.
    void columns()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, colno);
        QFETCH(int, coltype);
        QFETCH(int, collength);
        const QList<QVariantList> rows = DemoFixture::rows(
            *session_, QStringLiteral("select c.colno, c.coltype, c.collength from syscolumns c, systables t "
                                      "where c.tabid = t.tabid and t.tabname = '%1' and c.colname = '%2'")
                           .arg(table, column));
        QCOMPARE(rows, (QList<QVariantList>{{qint64(colno), qint64(coltype), qint64(collength)}}));
    }

    // Queried as a schema browser does: tabid as a quoted string, an alias equal to the column
    // name and mixed-case ORDER By. The five names are vw_user's columns, sorted by name rather
    // than by colno.
    void columnListAsTheBrowserReadsIt()
    {
        const QList<QVariantList> rows = DemoFixture::rows(
            *session_, QStringLiteral("select colname as colname from syscolumns where tabid='102' ORDER By colname"));
        QStringList names;
        for (const QVariantList &row : rows)
            names << row[0].toString();
        QCOMPARE(names, (QStringList{"alias", "creationtime", "displayname", "objectid", "quota"}));
    }

    void viewTextInPieces()
    {
        const QList<QVariantList> rows = DemoFixture::rows(
            *session_, QStringLiteral("SELECT ViewText from sysviews WHERE sysviews.tabid=102 ORDER BY SeqNo"));
        // More than one piece is required so the 64-character split is exercised; every piece but
        // the last must be full.
        QVERIFY(rows.size() > 1);
        QString text;
        for (int i = 0; i < rows.size(); ++i) {
            const QString piece = rows[i][0].toString();
            QVERIFY(piece.size() <= 64);
            if (i + 1 < rows.size())
                QCOMPARE(piece.size(), 64);
            text += piece;
        }
        // One line, blanks collapsed and the comment gone; the literal keeps its comma and blanks.
        QCOMPARE(text, QStringLiteral("CREATE VIEW vw_User AS SELECT ObjectID, Alias, DisplayName, CreationTime, "
                                      "Quota FROM tbl_User WHERE Active = 't' AND Alias <> 'nobody, really'"));
    }

    void procedureSourceInPieces()
    {
        const QList<QVariantList> procedures = DemoFixture::rows(
            *session_, QStringLiteral("select procname, procid, numargs, isproc from sysprocedures "
                                      "where procname like 'csp_%' order by procname"));
        // Only two csp_ procedures are in the catalogue, with lowercased names: csp_nothing takes
        // one argument and has isproc 't', csp_setalias takes five and has isproc 'f'.
        QCOMPARE(procedures.size(), 2);
        QCOMPARE(procedures[0][0].toString(), QStringLiteral("csp_nothing"));
        QCOMPARE(procedures[0][2], QVariant(qint64(1)));
        QCOMPARE(procedures[0][3].toString(), QStringLiteral("t"));
        QCOMPARE(procedures[1][0].toString(), QStringLiteral("csp_setalias"));
        QCOMPARE(procedures[1][2], QVariant(qint64(5)));
        QCOMPARE(procedures[1][3].toString(), QStringLiteral("f"));

        // The procid found above selects the 'T' rows of sysprocbody, whose fourth column holds
        // pieces of at most 256 characters; joined in returned order they must equal the fixture's
        // source text.
        const QList<QVariantList> pieces = DemoFixture::rows(
            *session_, QStringLiteral("select * from sysprocbody where procid='%1' AND datakey='T'")
                           .arg(procedures[1][1].toLongLong()));
        QVERIFY(pieces.size() > 1);
        QString source;
        for (const QVariantList &piece : pieces) {
            QVERIFY(piece[3].toString().size() <= 256);
            source += piece[3].toString();
        }
        QCOMPARE(source, DemoFixture::setAliasSource());
    }

    void otherDatabasesHaveTheirOwnCatalogue()
    {
        // Connecting with a database name gives a session on that database's own catalogue.
        std::unique_ptr<db::Session> mailbox = fixture_->connect(QStringLiteral("orviambxdb3"));
        QVERIFY(mailbox);
        QCOMPARE(DemoFixture::rows(*mailbox, QStringLiteral("select tabname from systables where tabid >= 100")),
                 (QList<QVariantList>{{QStringLiteral("tbl_message")}}));
        std::unique_ptr<db::Session> master = fixture_->connect(QStringLiteral("sysmaster"));
        QVERIFY(master);
        const QList<QVariantList> names =
            DemoFixture::rows(*master, QStringLiteral("select name from sysdatabases order by name"));
        // sysmaster lists eight databases, orviadirdb first by name; its own systables includes
        // sysdatabases, and its sysusers has only informix as usertype 'D'.
        QCOMPARE(names.size(), 8);
        QCOMPARE(names.first()[0].toString(), QStringLiteral("orviadirdb"));
        QCOMPARE(DemoFixture::rows(*master, QStringLiteral("select count(*) from systables where tabname = 'sysdatabases'")),
                 (QList<QVariantList>{{qint64(1)}}));
        QCOMPARE(DemoFixture::rows(*master, QStringLiteral("select username from sysusers where usertype = 'D'")),
                 (QList<QVariantList>{{QStringLiteral("informix")}}));
    }

private:
    // Declared before session_, so session_ is destroyed first and the fixture outlives the
    // session made from it.
    std::unique_ptr<DemoFixture> fixture_;
    std::unique_ptr<db::Session> session_;
};

KASKEL_TEST(DemoCatalogueTest)
#include "tst_democatalogue.moc"
