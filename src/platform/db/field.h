#pragma once

#include "platform/db/cell.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace db {

class Recordset;

// A field of the record set's current record. A light handle: it reads through
// the record set, so it follows the current record as the record set moves.
class Field final {
public:
    Field(const Recordset &recordset, int index) : recordset_(&recordset), index_(index) {}

    int index() const { return index_; }
    QString name() const;
    int type() const; // ADO type code
    qint64 definedSize() const;
    // Length of the value in bytes (text as UTF-8); 0 for NULL.
    qint64 actualSize() const;
    bool isNull() const;
    // Null QVariant for NULL; otherwise qint64, double, bool, QString, QByteArray,
    // QDateTime, QDate or QTime.
    QVariant value() const;
    // The value as text ("" for NULL).
    QString text() const;
    // The raw value, valid until the record set moves.
    Cell cell() const;
    // Reads the next `bytes` of a long value; successive calls continue where the
    // last one stopped, and start again when the record set moves.
    QByteArray getChunk(qint64 bytes) const;

private:
    const Recordset *recordset_;
    int index_;
};

} // namespace db
