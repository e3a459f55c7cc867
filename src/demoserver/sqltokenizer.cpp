/*
 * Splits SQL text into a list of tokens that covers every character in order, with each token
 * holding its exact text and its starting offset. Joining the texts back together therefore gives
 * the input unchanged. Small helpers decide which characters may start or continue a word, and
 * where a quoted token or a number ends. tokenize takes the first matching case at each position,
 * and throws an Informix error when a quote or a comment is never closed.
 */
#include "demoserver/sqltokenizer.h"

#include "demoserver/informixerror.h"

namespace demo {

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

bool startsWord(QChar c)
{
    // Any character beyond ASCII counts as a letter, so names written in other scripts stay single
    // words.
    return c.isLetter() || c == u'_' || c.unicode() > 127;
}

bool continuesWord(QChar c)
{
    // Digits and "$" may continue a word but never start one, so "a1$" is one word while "1a" is a
    // number followed by a word.
    return startsWord(c) || c.isDigit() || c == u'$';
}

// Two-character operators; everything else is one character.
bool isPairedSymbol(QChar first, QChar second)
{
    // Only these exact pairs are joined. For example, "<>" is one token, but "<-" is "<" followed
    // by "-".
    static constexpr const char16_t *pairs[] = {u"::", u"<=", u">=", u"<>", u"!=", u"||", u"=="};
    for (const char16_t *pair : pairs) {
        if (first == pair[0] && second == pair[1])
            return true;
    }
    return false;
}

// The end of a quoted token starting at `start`; doubled quotes stay inside.
qsizetype quotedEnd(const QString &sql, qsizetype start)
{
    const QChar quote = sql[start];
    qsizetype i = start + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            // A doubled quote is skipped as a single escaped quote. For 'it''s', the scan passes
            // the pair and stops at the final quote.
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // Input ends before the closing quote.
    throw informixError(-282);
}

qsizetype numberEnd(const QString &sql, qsizetype i)
{
    auto digits = [&] {
        while (i < sql.size() && sql[i].isDigit())
            ++i;
    };
    digits();
    if (i < sql.size() && sql[i] == u'.') {
        ++i;
        digits();
    }
    // An exponent is taken only when a digit follows "e" and its optional sign. So "1.5e+3" is one
    // number, while in "2e" and "2e+x" the number is just "2".
    if (i + 1 < sql.size() && (sql[i] == u'e' || sql[i] == u'E')) {
        qsizetype exponent = i + 1;
        if (exponent < sql.size() && (sql[exponent] == u'+' || sql[exponent] == u'-'))
            ++exponent;
        if (exponent < sql.size() && sql[exponent].isDigit()) {
            i = exponent;
            digits();
        }
    }
    return i;
}

} // namespace

QString Token::unquoted() const
{
    if (kind != Kind::String && kind != Kind::QuotedName)
        return text;
    const QString quote = text.left(1);
    // Drops the first and last character and undoes the doubling, so 'it''s' gives it's and "a""b"
    // gives a"b.
    return text.mid(1, text.size() - 2).replace(quote + quote, quote);
}

std::vector<Token> SqlTokenizer::tokenize(const QString &sql)
{
    std::vector<Token> tokens;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        Token::Kind kind;
        qsizetype end;
        if (isSpace(c)) {
            kind = Token::Kind::Space;
            end = i + 1;
            while (end < sql.size() && isSpace(sql[end]))
                ++end;
        } else if (c == u'-' && next == u'-') {
            kind = Token::Kind::Comment;
            // A line comment stops before the newline, which then starts a Space token.
            end = sql.indexOf(u'\n', i);
            end = end < 0 ? sql.size() : end;
        } else if (c == u'/' && next == u'*') {
            kind = Token::Kind::Comment;
            end = sql.indexOf(QLatin1StringView("*/"), i + 2);
            if (end < 0)
                throw informixError(-201);
            end += 2;
        } else if (c == u'{') {
            // Informix writes comments (and optimizer directives) in braces.
            kind = Token::Kind::Comment;
            end = sql.indexOf(u'}', i + 1);
            if (end < 0)
                throw informixError(-201);
            end += 1;
        } else if (c == u'\'') {
            kind = Token::Kind::String;
            end = quotedEnd(sql, i);
        } else if (c == u'"') {
            kind = Token::Kind::QuotedName;
            end = quotedEnd(sql, i);
        } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
            kind = Token::Kind::Number;
            end = numberEnd(sql, i);
        } else if (startsWord(c)) {
            kind = Token::Kind::Word;
            end = i + 1;
            while (end < sql.size() && continuesWord(sql[end]))
                ++end;
        } else {
            kind = Token::Kind::Symbol;
            end = i + (isPairedSymbol(c, next) ? 2 : 1);
        }
        // The position is the offset in UTF-16 units, narrowed to int.
        tokens.push_back({kind, sql.mid(i, end - i), int(i)});
        i = end;
    }
    return tokens;
}

} // namespace demo
