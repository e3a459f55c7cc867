/*
 * Builds the content three times in temporary fixtures, twice with the same options and once with
 * a different second value, and hashes every table of every attached database with SHA-256 while
 * recording each table's row count. The two equal builds must agree in counts and hash; the third
 * must give a different hash.
 */
#include "contentfixture.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QTest>

// The same seed builds the same content, to the byte; another seed builds
// another directory over the same schema.
class DeterminismTest final : public QObject {
    Q_OBJECT

private slots:
    void sameSeedSameContent();

private:
    static QByteArray digest(const ContentFixture &fixture, QStringList *counts);
};

QByteArray DeterminismTest::digest(const ContentFixture &fixture, QStringList *counts)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Databases and their tables are walked in a fixed order, tables sorted by name, so equal
    // content always feeds the hash in the same sequence.
    for (const QString &database : ContentFixture::databases()) {
        for (const QString &table : fixture.all().column(
                 QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name").arg(database))) {
            // Ordering by rowid makes the hash follow insertion order rather than whatever order
            // the query plan returns; nulls arrive as "<null>" from rows.
            const QStringList rows = fixture.all().rows(QStringLiteral("SELECT * FROM %1.%2 ORDER BY rowid").arg(database, table));
            counts->append(table + QLatin1Char('=') + QString::number(rows.size()));
            // The table name goes in before its rows, so the same rows under another table change
            // the digest.
            hash.addData(table.toUtf8());
            for (const QString &row : rows)
                hash.addData(row.toUtf8());
        }
    }
    return hash.result();
}

void DeterminismTest::sameSeedSameContent()
{
    QVERIFY(demo::contentVersion() > 0);
    QStringList firstCounts, secondCounts, otherCounts;
    QByteArray first, second, other;
    try {
        // Each fixture is a temporary destroyed as soon as digest returns, so only one build's
        // files exist at a time.
        first = digest(ContentFixture(demo::ContentOptions{false, 7}), &firstCounts);
        second = digest(ContentFixture(demo::ContentOptions{false, 7}), &secondCounts);
        other = digest(ContentFixture(demo::ContentOptions{false, 8}), &otherCounts);
    } catch (const std::exception &error) {
        QFAIL(error.what());
    }
    // Counts are compared before the hash so a mismatch shows which table differs.
    QCOMPARE(secondCounts, firstCounts);
    QCOMPARE(second.toHex(), first.toHex());
    QVERIFY(other != first);
}

KASKEL_TEST(DeterminismTest)
#include "tst_determinism.moc"
