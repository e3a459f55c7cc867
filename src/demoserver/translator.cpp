/*
 * Turns one Informix statement into a Translation. The text is tokenized and cut at a closing
 * semicolon. Unless the statement is an EXECUTE PROCEDURE or EXECUTE FUNCTION call,
 * StatementRewriter rewrites all of it at once. For a call, the procedure's database, its name and
 * its arguments are parsed by hand, and each argument is rewritten on its own, with the schemas it
 * names merged into the result. Malformed input throws Informix error -201, and an unknown
 * database throws -329.
 */
#include "demoserver/translator.h"

#include "demoserver/informixerror.h"
#include "demoserver/sqltokenizer.h"
#include "demoserver/statementrewriter.h"

namespace demo {

namespace {

// The statement up to a closing ";"; a second statement is refused, as the
// server runs one statement per call.
std::vector<Token> oneStatement(std::vector<Token> tokens)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        // A ";" inside a string or a quoted name is part of that token and never matches here.
        if (!tokens[i].isSymbol(QLatin1StringView(";")))
            continue;
        for (size_t j = i + 1; j < tokens.size(); ++j) {
            if (tokens[j].significant())
                throw informixError(-201);
        }
        // The ";" and everything after it, comments included, are dropped.
        tokens.resize(i);
        break;
    }
    return tokens;
}

std::vector<size_t> significantIndexes(const std::vector<Token> &tokens)
{
    std::vector<size_t> indexes;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].significant())
            indexes.push_back(i);
    }
    return indexes;
}

} // namespace

Translator::Translator(QString currentDatabase, QStringList databases)
    : currentDatabase_(std::move(currentDatabase).toLower()), databases_(std::move(databases))
{
}

Translation Translator::translate(const QString &sql) const
{
    const std::vector<Token> tokens = oneStatement(SqlTokenizer::tokenize(sql));
    const std::vector<size_t> significant = significantIndexes(tokens);
    if (significant.empty())
        throw informixError(-201);

    Translation translation;
    // The verb is the first significant word in upper case; for a call this is "EXECUTE".
    translation.verb = tokens[significant[0]].text.toUpper();
    const bool call = tokens[significant[0]].isWord(QLatin1StringView("EXECUTE")) && significant.size() > 1
                      && (tokens[significant[1]].isWord(QLatin1StringView("PROCEDURE"))
                          || tokens[significant[1]].isWord(QLatin1StringView("FUNCTION")));
    if (!call) {
        // StatementRewriter gets its own copy of the tokens.
        StatementRewriter rewriter(tokens, *this);
        translation.sql = rewriter.rewrite();
        translation.schemas = rewriter.schemas();
        return translation;
    }

    translation.kind = Translation::Kind::Procedure;
    translation.function = tokens[significant[1]].isWord(QLatin1StringView("FUNCTION"));
    // Returns null past the end, so each check below needs no separate bounds test.
    auto at = [&](size_t index) -> const Token * {
        return index < significant.size() ? &tokens[significant[index]] : nullptr;
    };
    // [database[@server]:]["owner".]name
    size_t i = 2;
    if (at(i) && at(i)->kind == Token::Kind::Word && at(i + 1)
        && (at(i + 1)->isSymbol(QLatin1StringView(":")) || at(i + 1)->isSymbol(QLatin1StringView("@")))) {
        const QString database = at(i)->text.toLower();
        // "db:" moves ahead 1 token to the colon, and "db@srv:" moves ahead 3.
        i += at(i + 1)->isSymbol(QLatin1StringView("@")) ? 3 : 1;
        if (!at(i) || !at(i)->isSymbol(QLatin1StringView(":")))
            throw informixError(-201);
        if (!databases_.contains(database))
            throw informixError(-329);
        // procedureDatabase is set only when the database is not the current one.
        if (database != currentDatabase_)
            translation.procedureDatabase = database;
        ++i;
    }
    // A quoted owner and its dot are skipped.
    if (at(i) && at(i)->kind == Token::Kind::QuotedName && at(i + 1) && at(i + 1)->isSymbol(QLatin1StringView(".")))
        i += 2;
    if (!at(i) || at(i)->kind != Token::Kind::Word)
        throw informixError(-201);
    translation.procedure = at(i)->text;
    ++i;
    // A call with no parentheses has no arguments.
    if (!at(i))
        return translation;
    if (!at(i)->isSymbol(QLatin1StringView("(")))
        throw informixError(-201);

    // The arguments, split at the commas outside parentheses.
    std::vector<std::vector<Token>> pieces(1);
    int depth = 0;
    // position is a raw index, so blanks and comments are copied into the argument tokens.
    size_t position = significant[i] + 1;
    bool closed = false;
    for (; position < tokens.size(); ++position) {
        const Token &token = tokens[position];
        if (token.isSymbol(QLatin1StringView("(")))
            ++depth;
        else if (token.isSymbol(QLatin1StringView(")")) && depth-- == 0) {
            closed = true;
            break;
        } else if (token.isSymbol(QLatin1StringView(",")) && depth == 0) {
            pieces.emplace_back();
            continue;
        }
        pieces.back().push_back(token);
    }
    if (!closed)
        throw informixError(-201);
    // Only blanks and comments may follow the closing parenthesis.
    for (size_t rest = position + 1; rest < tokens.size(); ++rest) {
        if (tokens[rest].significant())
            throw informixError(-201);
    }
    // "name()" has no arguments, but "name(,)" gives two empty pieces and fails below.
    if (pieces.size() == 1 && significantIndexes(pieces[0]).empty())
        return translation; // name()

    for (std::vector<Token> &piece : pieces) {
        const std::vector<size_t> words = significantIndexes(piece);
        Translation::Argument argument;
        std::vector<Token> expression = piece;
        // "a = 1" is a named argument: the name is a and the expression is what follows "=". In
        // "p(a = 1, 2)" only the first argument is named.
        if (words.size() >= 2 && piece[words[0]].kind == Token::Kind::Word
            && piece[words[1]].isSymbol(QLatin1StringView("="))) {
            argument.name = piece[words[0]].text;
            expression.assign(piece.begin() + qsizetype(words[1]) + 1, piece.end());
        }
        if (significantIndexes(expression).empty())
            throw informixError(-201);
        StatementRewriter rewriter(std::move(expression), *this);
        // The expression is trimmed because the piece keeps the blanks that were next to the
        // commas.
        argument.expression = rewriter.rewrite().trimmed();
        // Schemas from all the arguments are merged without duplicates.
        for (const QString &schema : rewriter.schemas()) {
            if (!translation.schemas.contains(schema))
                translation.schemas.append(schema);
        }
        translation.arguments.push_back(std::move(argument));
    }
    return translation;
}

} // namespace demo
