#pragma once

#include "demoserver/sqltokenizer.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace demo {

class Translator;

// Rewrites the Informix forms inside one statement or expression (see
// Translator) by editing tokens in place and gluing them back together.
class StatementRewriter final {
public:
    StatementRewriter(std::vector<Token> tokens, const Translator &context);

    // Throws db::Error.
    QString rewrite();
    // Schemas other than main that the text names.
    const QStringList &schemas() const { return schemas_; }

private:
    struct Piece {
        QString prefix;
        QString suffix;
    };

    const Token &at(int index) const { return tokens_[significant_[index]]; }
    Token &edit(int index) { return tokens_[significant_[index]]; }
    Piece &piece(int index) { return pieces_[significant_[index]]; }
    bool has(int index) const { return index >= 0 && index < int(significant_.size()); }
    bool wordAt(int index, QLatin1StringView word) const { return has(index) && at(index).isWord(word); }
    bool symbolAt(int index, QLatin1StringView symbol) const
    {
        return has(index) && at(index).isSymbol(symbol);
    }
    bool nameAt(int index) const;
    bool standalone(int index) const;
    void blank(int from, int to);
    // Clears the tokens from `from` to `to`, blanks between them included.
    void erase(int from, int to);

    int databaseReference(int index);
    void selectClause(int index);
    int cast(int index);
    int operandStart(int index) const;
    int current(int index);

    std::vector<Token> tokens_;
    std::vector<Piece> pieces_;
    std::vector<int> significant_;
    const Translator &context_;
    QStringList schemas_;
    QHash<int, int> castOperands_; // last token of a cast -> first token of its operand
};

} // namespace demo
