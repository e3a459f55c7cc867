/*
 * Checks the variable-length integer helpers. Unsigned values are sized, written and read back
 * through one buffer. Signed values are zigzag-folded, sized, then unfolded. The data rows sit at
 * the byte-count edges 127/128 and 16383/16384 and at the 64-bit extremes, which take ten bytes.
 */
#include "platform/varint.h"
#include "support/testregistry.h"

#include <QTest>

#include <limits>

namespace {

namespace varint = platform::varint;

class VarintTest final : public QObject {
    Q_OBJECT

private slots:
    void unsignedRoundTrip_data();
    void unsignedRoundTrip();
    void signedRoundTrip_data();
    void signedRoundTrip();
};

void VarintTest::unsignedRoundTrip_data()
{
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("bytes");
    QTest::newRow("zero") << quint64(0) << 1;
    QTest::newRow("largest in one byte") << quint64(127) << 1;
    QTest::newRow("smallest in two bytes") << quint64(128) << 2;
    QTest::newRow("largest in two bytes") << quint64(16383) << 2;
    QTest::newRow("smallest in three bytes") << quint64(16384) << 3;
    QTest::newRow("high bit only") << (quint64(1) << 63) << 10;
    QTest::newRow("all bits") << std::numeric_limits<quint64>::max() << 10;
}

// The size said, the bytes written and the bytes read agree, and a number
// written next to another does not run into it.
void VarintTest::unsignedRoundTrip()
{
    QFETCH(quint64, value);
    QFETCH(int, bytes);
    // Room for two encodings of the longest size: the value under test and the 5 written right
    // after it. The buffer is zero-filled first.
    char buffer[2 * varint::longest] = {};
    QCOMPARE(varint::size(value), bytes);
    char *end = varint::write(buffer, value);
    QCOMPARE(end - buffer, bytes);
    // A second number placed straight after the first shows that reading the first stops at its
    // own last byte, so next must equal end.
    varint::write(end, 5);

    quint64 read = 0;
    const char *next = varint::read(buffer, read);
    QCOMPARE(read, value);
    QCOMPARE(next, end);
    varint::read(next, read);
    QCOMPARE(read, quint64(5));
}

void VarintTest::signedRoundTrip_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("bytes");
    QTest::newRow("zero") << qint64(0) << 1;
    QTest::newRow("minus one") << qint64(-1) << 1;
    QTest::newRow("smallest in one byte") << qint64(-64) << 1;
    QTest::newRow("largest in one byte") << qint64(63) << 1;
    QTest::newRow("just past one byte") << qint64(64) << 2;
    QTest::newRow("smallest number") << std::numeric_limits<qint64>::min() << 10;
    QTest::newRow("largest number") << std::numeric_limits<qint64>::max() << 10;
}

void VarintTest::signedRoundTrip()
{
    QFETCH(qint64, value);
    QFETCH(int, bytes);
    // Zigzag turns small magnitudes of either sign into small unsigned numbers. So -64 and 63 each
    // fit one byte, while 64 needs two.
    const quint64 folded = varint::zigzag(value);
    QCOMPARE(varint::size(folded), bytes);
    QCOMPARE(varint::unzigzag(folded), value);
}

} // namespace

KASKEL_TEST(VarintTest)

#include "tst_varint.moc"
