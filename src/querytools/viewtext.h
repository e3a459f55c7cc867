#pragma once

#include <QString>

namespace querytools {

// Lays out a view's definition, which the server stores as one long text in
// pieces: each piece gets line breaks before its SQL keywords, and a long run
// of text gets one more at a comma or blank. Feed the pieces in order.
class ViewTextFormatter final {
public:
    QString formatPiece(QString piece);

private:
    // Characters since the last break the formatter inserted; wide enough
    // for any view.
    qint64 counter_ = 0;
};

} // namespace querytools
