#pragma once

#include <QString>
#include <QStringView>

// A column or parameter type as Informix declares it ("VARCHAR(36)",
// "DATETIME YEAR TO SECOND", "DECIMAL(10,2)"), with what the real server and
// its ODBC driver report for it.
namespace demo {

class InformixType final {
public:
    enum class Base {
        Unknown, Char, NChar, VarChar, NVarChar, LVarChar, Text, Clob, Byte, Blob, VarBinary,
        SmallInt, TinyInt, Integer, BigInt, Int8, Serial, Serial8, BigSerial, SmallFloat, Float,
        Decimal, Money, Date, DateTime, Interval, Boolean, UniqueIdentifier
    };
    // How values of the type are handed to callers.
    enum class Storage { Integer, Real, Text, Binary, DateTime, Date, Time, Boolean };
    // Date-time fields in Informix's own encoding (FRACTION(n) is 10 + n).
    enum Field { Year = 0, Month = 2, Day = 4, Hour = 6, Minute = 8, Second = 10 };

    // An empty or unrecognised text gives Base::Unknown. Lengths beyond the
    // server's limits are cut to them; wellFormed() says whether the text was
    // exactly one type the server accepts.
    static InformixType parse(QStringView declared);

    bool wellFormed() const { return wellFormed_; }

    Base base() const { return base_; }
    bool known() const { return base_ != Base::Unknown; }
    // Declared length in characters for character types, 0 when none.
    int length() const { return length_; }
    int precision() const { return precision_; }
    int scale() const { return scale_; }
    int firstField() const { return first_; }
    int lastField() const { return last_; }

    Storage storage() const;
    // The ADO type number the ODBC driver reports for the type.
    int adoType() const;
    qint64 definedSize() const;
    // syscolumns.coltype (without the NOT NULL bit) and syscolumns.collength.
    int columnType() const;
    int columnLength() const;

private:
    template <class Reader>
    void readFields(Reader &reader);
    template <class Reader>
    void readLengths(Reader &reader);

    Base base_ = Base::Unknown;
    int length_ = 0;
    int minimumLength_ = 0;
    int precision_ = 0;
    int scale_ = -1;
    int first_ = Year;
    int last_ = Second;
    int leadingPrecision_ = 0;
    bool wellFormed_ = false;
};

} // namespace demo
