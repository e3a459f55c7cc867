/*
 * Reads the header of SPL CREATE PROCEDURE or CREATE FUNCTION source: the name, each parameter's
 * type and DEFAULT text, and the RETURNING list. parse tokenizes the source, keeps only
 * significant tokens and finds the first CREATE PROCEDURE or CREATE FUNCTION pair. It then uses
 * split to cut the parameter list and the return list at top-level commas, and joined to rebuild
 * each type or default as text. A tokenizer failure or a malformed header gives no header.
 */
#include "demoserver/splheader.h"

#include "demoserver/sqltokenizer.h"

namespace demo {

namespace {

// Tokens joined as a type or an expression is written: one blank between
// words, none around parentheses and commas.
QString joined(const std::vector<Token> &tokens, size_t from, size_t to)
{
    QString text;
    for (size_t i = from; i < to; ++i) {
        const Token &token = tokens[i];
        // E.g. the tokens DECIMAL ( 10 , 2 ) give "DECIMAL(10,2)": "(", ")" and "," take no blank
        // before them, and a token after "(" or "," takes none either.
        const bool tight = token.isSymbol(QLatin1StringView("(")) || token.isSymbol(QLatin1StringView(")"))
                           || token.isSymbol(QLatin1StringView(","));
        const bool afterTight = !text.isEmpty()
                                && (text.endsWith(u'(') || text.endsWith(u','));
        if (!text.isEmpty() && !tight && !afterTight)
            text += QLatin1Char(' ');
        text += token.text;
    }
    return text;
}

// Splits [from, to) at the commas outside parentheses.
std::vector<std::pair<size_t, size_t>> split(const std::vector<Token> &tokens, size_t from, size_t to)
{
    std::vector<std::pair<size_t, size_t>> parts;
    int depth = 0;
    size_t start = from;
    for (size_t i = from; i < to; ++i) {
        // Nesting depth keeps commas inside types whole; "a INT, b DECIMAL(10,2)" gives two parts,
        // not three.
        if (tokens[i].isSymbol(QLatin1StringView("(")))
            ++depth;
        else if (tokens[i].isSymbol(QLatin1StringView(")")))
            --depth;
        else if (tokens[i].isSymbol(QLatin1StringView(",")) && depth == 0) {
            parts.emplace_back(start, i);
            start = i + 1;
        }
    }
    // An empty range gives no parts, and a trailing comma adds no empty part.
    if (start < to)
        parts.emplace_back(start, to);
    return parts;
}

} // namespace

std::optional<SplHeader> SplHeader::parse(const QString &source)
{
    std::vector<Token> tokens;
    try {
        for (Token &token : SqlTokenizer::tokenize(source)) {
            if (token.significant())
                tokens.push_back(std::move(token));
        }
    } catch (...) {
        return std::nullopt;
    }
    size_t i = 0;
    // Finds the first CREATE followed by PROCEDURE or FUNCTION that has at least one more token
    // after it.
    while (i + 2 < tokens.size()
           && !(tokens[i].isWord(QLatin1StringView("CREATE"))
                && (tokens[i + 1].isWord(QLatin1StringView("PROCEDURE"))
                    || tokens[i + 1].isWord(QLatin1StringView("FUNCTION")))))
        ++i;
    if (i + 2 >= tokens.size())
        return std::nullopt;

    SplHeader header;
    header.function = tokens[i + 1].isWord(QLatin1StringView("FUNCTION"));
    i += 2;
    // An owner prefix is skipped only when it is a quoted name followed by ".".
    if (tokens[i].kind == Token::Kind::QuotedName && i + 2 < tokens.size()
        && tokens[i + 1].isSymbol(QLatin1StringView(".")))
        i += 2; // "owner".name
    if (tokens[i].kind != Token::Kind::Word)
        return std::nullopt;
    header.name = tokens[i].text;
    ++i;
    if (i >= tokens.size() || !tokens[i].isSymbol(QLatin1StringView("(")))
        return std::nullopt;

    size_t close = i + 1;
    for (int depth = 0; close < tokens.size(); ++close) {
        if (tokens[close].isSymbol(QLatin1StringView("(")))
            ++depth;
        else if (tokens[close].isSymbol(QLatin1StringView(")")) && depth-- == 0)
            break;
    }
    if (close >= tokens.size())
        return std::nullopt;

    for (const auto &[from, to] : split(tokens, i + 1, close)) {
        size_t at = from;
        // OUT and INOUT are skipped, and the mode is not recorded.
        if (at < to && (tokens[at].isWord(QLatin1StringView("OUT")) || tokens[at].isWord(QLatin1StringView("INOUT"))))
            ++at;
        // The test is at >= to: each part needs a word for the parameter's name.
        if (at + 1 >= to + 1 || tokens[at].kind != Token::Kind::Word)
            return std::nullopt;
        Parameter parameter;
        parameter.name = tokens[at].text;
        // The type runs up to DEFAULT; "p INT DEFAULT 0" gives type "INT" and default "0". Without
        // DEFAULT, defaultValue is left unset.
        size_t typeEnd = at + 1;
        while (typeEnd < to && !tokens[typeEnd].isWord(QLatin1StringView("DEFAULT")))
            ++typeEnd;
        parameter.type = joined(tokens, at + 1, typeEnd);
        if (typeEnd < to)
            parameter.defaultValue = joined(tokens, typeEnd + 1, to);
        header.parameters.push_back(std::move(parameter));
    }

    size_t after = close + 1;
    // The return list runs from RETURNING or RETURNS to the next ";", or to the end of the tokens.
    if (after < tokens.size()
        && (tokens[after].isWord(QLatin1StringView("RETURNING")) || tokens[after].isWord(QLatin1StringView("RETURNS")))) {
        size_t end = after + 1;
        while (end < tokens.size() && !tokens[end].isSymbol(QLatin1StringView(";")))
            ++end;
        for (const auto &[from, to] : split(tokens, after + 1, end)) {
            Value value;
            size_t typeEnd = from;
            // "VARCHAR(36) AS id" gives type "VARCHAR(36)" and the unquoted name "id"; without AS
            // the name stays empty.
            while (typeEnd < to && !tokens[typeEnd].isWord(QLatin1StringView("AS")))
                ++typeEnd;
            value.type = joined(tokens, from, typeEnd);
            if (typeEnd + 1 < to)
                value.name = tokens[typeEnd + 1].unquoted();
            header.returns.push_back(std::move(value));
        }
    }
    return header;
}

} // namespace demo
