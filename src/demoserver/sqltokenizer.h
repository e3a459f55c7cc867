#pragma once

#include <QString>

#include <vector>

// Informix SQL split into tokens, so that statements can be rewritten without
// touching string literals, quoted names or comments.
namespace demo {

struct Token {
    enum class Kind { Space, Comment, Word, QuotedName, String, Number, Symbol };

    Kind kind = Kind::Space;
    QString text; // exactly as written, quotes included
    int position = 0;

    bool significant() const { return kind != Kind::Space && kind != Kind::Comment; }
    // A word compared without regard to case.
    bool isWord(QLatin1StringView word) const
    {
        return kind == Kind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(QLatin1StringView symbol) const { return kind == Kind::Symbol && text == symbol; }
    // The text of a string literal or a quoted name without its quotes.
    QString unquoted() const;
};

class SqlTokenizer final {
public:
    // Throws db::Error for a quote or comment that is never closed.
    static std::vector<Token> tokenize(const QString &sql);
};

} // namespace demo
