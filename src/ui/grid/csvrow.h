#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <span>

namespace ui {

// Appends one comma-separated line ending in CR LF. A field holding a comma,
// a double quote, CR or LF is put between double quotes with its own quotes
// doubled, so any reader of the common format gets the texts back.
void appendCsvRow(QByteArray &out, std::span<const QByteArrayView> fields);

} // namespace ui
