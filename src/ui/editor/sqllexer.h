#pragma once

#include <Qsci/qscilexersql.h>

namespace ui {

// SQL colouring with the server's own keywords (Informix SQL and SPL) beside
// the standard ones.
class SqlLexer final : public QsciLexerSQL {
    Q_OBJECT

public:
    explicit SqlLexer(QObject *parent = nullptr);
    const char *keywords(int set) const override;
};

} // namespace ui
