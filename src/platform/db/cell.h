#pragma once

#include <QByteArrayView>
#include <QtGlobal>

namespace db {

// One value of the current row as a driver hands it over, without copying.
// Text is UTF-8. Dates and times are text too, in ISO form:
// "YYYY-MM-DD hh:mm:ss[.fff]" (DateTime), "YYYY-MM-DD" (Date), "hh:mm:ss" (Time).
// The bytes stay valid until the cursor moves.
struct Cell {
    enum Kind : quint8 { Null, Integer, Real, Text, Binary, DateTime, Date, Time, Boolean };

    Kind kind = Null;
    qint64 integer = 0; // Integer and Boolean
    double real = 0;    // Real
    QByteArrayView bytes; // Text, Binary, DateTime, Date, Time

    bool isNull() const { return kind == Null; }
};

} // namespace db
