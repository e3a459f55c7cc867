/*
 * Rewrites Informix forms in one statement into SQLite SQL, working on a token list. Every index
 * the helpers take is a position among the significant tokens (significant_), not in tokens_, so
 * blanks and comments never shift the numbering. A rewrite either changes a token's text or adds
 * text to the prefix or suffix Piece that belongs to that token, and rewrite() then glues prefix,
 * text and suffix back together in order. A cast records where its operand starts in
 * castOperands_, so a later cast applied to it wraps the whole earlier call.
 */
#include "demoserver/statementrewriter.h"

#include "demoserver/informixerror.h"
#include "demoserver/informixtype.h"
#include "demoserver/translator.h"

namespace demo {

namespace {

// The order is fixed: current() uses these indexes 0 to 6 to pick date formats, with 6 meaning
// FRACTION.
constexpr QLatin1StringView fields[] = {
    QLatin1StringView("YEAR"), QLatin1StringView("MONTH"), QLatin1StringView("DAY"),
    QLatin1StringView("HOUR"), QLatin1StringView("MINUTE"), QLatin1StringView("SECOND"),
    QLatin1StringView("FRACTION")};

int fieldIndex(const Token &token)
{
    // 7 is the number of entries in fields.
    for (int i = 0; i < 7; ++i) {
        if (token.isWord(fields[i]))
            return i;
    }
    return -1;
}

// Words after which "(" opens a list or a subquery rather than a function's arguments.
bool isKeyword(const Token &token)
{
    // operandStart uses this list to tell "IN (...)" or "AND (...)" apart from a call such as
    // "f(...)".
    static constexpr QLatin1StringView keywords[] = {
        QLatin1StringView("AND"),    QLatin1StringView("OR"),    QLatin1StringView("NOT"),
        QLatin1StringView("IN"),     QLatin1StringView("EXISTS"), QLatin1StringView("SELECT"),
        QLatin1StringView("WHERE"),  QLatin1StringView("ON"),    QLatin1StringView("WHEN"),
        QLatin1StringView("THEN"),   QLatin1StringView("ELSE"),  QLatin1StringView("AS"),
        QLatin1StringView("BY"),     QLatin1StringView("FROM"),  QLatin1StringView("JOIN"),
        QLatin1StringView("LIKE"),   QLatin1StringView("MATCHES"), QLatin1StringView("BETWEEN"),
        QLatin1StringView("IS"),     QLatin1StringView("VALUES"), QLatin1StringView("SET"),
        QLatin1StringView("RETURN"), QLatin1StringView("CASE"),  QLatin1StringView("HAVING")};
    for (QLatin1StringView keyword : keywords) {
        if (token.isWord(keyword))
            return true;
    }
    return false;
}

} // namespace

// pieces_ gets one Piece per raw token, not per significant token. That is why rewrite can glue
// them back index by index.
StatementRewriter::StatementRewriter(std::vector<Token> tokens, const Translator &context)
    : tokens_(std::move(tokens)), pieces_(tokens_.size()), context_(context)
{
    for (int i = 0; i < int(tokens_.size()); ++i) {
        if (tokens_[i].significant())
            significant_.push_back(i);
    }
}

bool StatementRewriter::nameAt(int index) const
{
    // A quoted name counts as a name as well as a bare word.
    return has(index)
           && (at(index).kind == Token::Kind::Word || at(index).kind == Token::Kind::QuotedName);
}

// A keyword-like word that is not a column (t.today), a function (current()) or a table.
bool StatementRewriter::standalone(int index) const
{
    // For example, "t.today", "today()" and "today.x" are left alone.
    return !symbolAt(index - 1, QLatin1StringView(".")) && !symbolAt(index + 1, QLatin1StringView("("))
           && !symbolAt(index + 1, QLatin1StringView("."));
}

void StatementRewriter::blank(int from, int to)
{
    // Only the significant tokens are cleared, so the blanks between them stay and the words
    // around them remain apart.
    for (int i = from; i <= to; ++i)
        edit(i).text.clear();
}

void StatementRewriter::erase(int from, int to)
{
    // The significant indexes are turned into raw ones, so blanks and comments inside the range
    // are cleared too.
    for (int i = significant_[from]; i <= significant_[to]; ++i)
        tokens_[i].text.clear();
}

QString StatementRewriter::rewrite()
{
    // Handlers that consume several tokens return the last index they used, and the loop continues
    // after it.
    for (int i = 0; has(i); ++i) {
        const Token &token = at(i);
        // A word preceded by "." is a column or table part, not a database, so "t.db:x" is not
        // taken as a reference.
        if (token.kind == Token::Kind::Word && !symbolAt(i - 1, QLatin1StringView("."))
            && (symbolAt(i + 1, QLatin1StringView(":")) || symbolAt(i + 1, QLatin1StringView("@")))) {
            i = databaseReference(i);
        } else if (token.kind == Token::Kind::QuotedName && symbolAt(i + 1, QLatin1StringView("."))
                   && token.unquoted().compare(u"informix", Qt::CaseInsensitive) == 0
                   && !symbolAt(i - 1, QLatin1StringView("."))) {
            // The owner in "informix".table: every object here belongs to informix.
            blank(i, i + 1);
            ++i;
        } else if (token.isWord(QLatin1StringView("SELECT"))) {
            // The loop is not moved forward here, so the rest of the SELECT is still scanned for
            // the other rewrites.
            selectClause(i);
        } else if (token.isSymbol(QLatin1StringView("::"))) {
            i = cast(i);
        } else if (token.isWord(QLatin1StringView("fn_tolower")) && symbolAt(i + 1, QLatin1StringView("("))) {
            edit(i).text = QStringLiteral("lower");
        } else if (token.isWord(QLatin1StringView("TODAY")) && standalone(i)) {
            edit(i).text = QStringLiteral("date('now','localtime')");
        } else if (token.isWord(QLatin1StringView("CURRENT")) && standalone(i)
                   && !wordAt(i + 1, QLatin1StringView("OF")) && !wordAt(i + 1, QLatin1StringView("ROW"))) {
            i = current(i);
        } else if (token.isWord(QLatin1StringView("MATCHES"))) {
            // Only the keyword is swapped; the pattern text after it stays as written.
            edit(i).text = QStringLiteral("GLOB");
        } else if (token.isWord(QLatin1StringView("UNIQUE")) && symbolAt(i - 1, QLatin1StringView("("))) {
            edit(i).text = QStringLiteral("DISTINCT"); // count(unique x)
        }
    }
    QString out;
    for (size_t i = 0; i < tokens_.size(); ++i) {
        out += pieces_[i].prefix;
        // A comment becomes one space rather than vanishing, so the tokens on either side of it
        // cannot run together.
        out += tokens_[i].kind == Token::Kind::Comment ? QStringLiteral(" ") : tokens_[i].text;
        out += pieces_[i].suffix;
    }
    return out;
}

// database:table, database@server:table, database:"owner".table
int StatementRewriter::databaseReference(int index)
{
    // For "db@srv:tab" the tokens are db, @, srv, :, tab, so the colon that matters sits at index
    // + 3.
    int colon = index + 1;
    if (symbolAt(colon, QLatin1StringView("@"))) {
        if (!has(index + 2) || at(index + 2).kind != Token::Kind::Word
            || !symbolAt(index + 3, QLatin1StringView(":")))
            throw informixError(-201);
        colon = index + 3;
    }
    if (!nameAt(colon + 1))
        throw informixError(-201);
    // The name is lowercased before it is checked against the known databases. The current
    // database becomes "main", and any other name is kept as a schema and noted once in schemas_.
    const QString database = at(index).text.toLower();
    if (!context_.databases().contains(database))
        throw informixError(-329);
    const bool own = database == context_.currentDatabase();
    const QString schema = own ? QStringLiteral("main") : database;
    if (!own && !schemas_.contains(schema))
        schemas_.append(schema);
    edit(index).text = schema;
    // For example, "other@srv:tab" becomes "other.tab": "@" and the server are blanked, and the
    // colon turns into ".".
    blank(index + 1, colon);
    edit(colon).text = QStringLiteral(".");
    int last = colon + 1;
    // A quoted owner after the colon, as in db:"informix".tab, is dropped together with its dot,
    // but only when a name follows it.
    if (at(last).kind == Token::Kind::QuotedName && symbolAt(last + 1, QLatin1StringView("."))
        && nameAt(last + 2)) {
        blank(last, last + 1);
        last += 2;
    }
    // Returns the index of the table name, so the main loop resumes after it.
    return last;
}

// SELECT [SKIP m] [FIRST n | LIMIT n] [UNIQUE | DISTINCT] ...
void StatementRewriter::selectClause(int index)
{
    QString skip;
    QString first;
    int i = index + 1;
    // Only plain integers are accepted, so "FIRST 10" is moved but "FIRST 1.5" is left in place.
    auto integerAt = [&](int at_) {
        return has(at_) && at(at_).kind == Token::Kind::Number && !at(at_).text.contains(u'.')
               && !at(at_).text.contains(u'e', Qt::CaseInsensitive);
    };
    if (wordAt(i, QLatin1StringView("SKIP")) && integerAt(i + 1)) {
        skip = at(i + 1).text;
        blank(i, i + 1);
        i += 2;
    }
    if ((wordAt(i, QLatin1StringView("FIRST")) || wordAt(i, QLatin1StringView("LIMIT"))) && integerAt(i + 1)) {
        first = at(i + 1).text;
        blank(i, i + 1);
        i += 2;
    }
    if (wordAt(i, QLatin1StringView("UNIQUE")))
        edit(i).text = QStringLiteral("DISTINCT");
    if (skip.isEmpty() && first.isEmpty())
        return;

    // "SKIP 5 FIRST 10" gives " LIMIT 10 OFFSET 5". "SKIP 5" alone gives " LIMIT -1 OFFSET 5",
    // because in SQLite a negative limit means no limit.
    QString limit = QStringLiteral(" LIMIT ") + (first.isEmpty() ? QStringLiteral("-1") : first);
    if (!skip.isEmpty())
        limit += QStringLiteral(" OFFSET ") + skip;
    // The clause ends where its parenthesis closes, or with the statement.
    int depth = 0;
    // The first ")" at depth zero closes the subquery that holds this SELECT, and the limit is
    // placed just before it.
    for (int j = index + 1; has(j); ++j) {
        if (at(j).isSymbol(QLatin1StringView("(")))
            ++depth;
        else if (at(j).isSymbol(QLatin1StringView(")")) && depth-- == 0) {
            piece(j).prefix += limit + QLatin1Char(' ');
            return;
        }
    }
    // The SELECT is not inside parentheses, so the limit goes after the last raw token.
    pieces_.back().suffix += limit;
}

// operand::type -> informix_cast(operand, 'TYPE')
int StatementRewriter::cast(int index)
{
    // The operand's start is found first, because it is where "informix_cast(" will be inserted.
    const int start = operandStart(index - 1);
    int i = index + 1;
    if (!has(i) || at(i).kind != Token::Kind::Word)
        throw informixError(-201);
    QString type = at(i).text.toUpper();
    const bool temporal = at(i).isWord(QLatin1StringView("DATETIME")) || at(i).isWord(QLatin1StringView("INTERVAL"));
    auto parenthesised = [&] {
        if (!symbolAt(i + 1, QLatin1StringView("(")))
            return;
        type += QLatin1Char('(');
        i += 2;
        // Only lengths go between the parentheses: the type text ends up
        // inside a string literal of the translated statement.
        while (has(i) && !at(i).isSymbol(QLatin1StringView(")"))) {
            if (at(i).kind != Token::Kind::Number && !at(i).isSymbol(QLatin1StringView(",")))
                throw informixError(-201);
            type += at(i).text;
            ++i;
        }
        if (!has(i))
            throw informixError(-201);
        type += QLatin1Char(')');
    };
    // Two-word type names are joined with one space before any length is read.
    if ((at(i).isWord(QLatin1StringView("DOUBLE")) && wordAt(i + 1, QLatin1StringView("PRECISION")))
        || (at(i).isWord(QLatin1StringView("CHARACTER")) && wordAt(i + 1, QLatin1StringView("VARYING")))) {
        ++i;
        type += QLatin1Char(' ') + at(i).text.toUpper();
    }
    parenthesised();
    // Only DATETIME and INTERVAL take field qualifiers, as in "DATETIME YEAR TO DAY" or "INTERVAL
    // HOUR(2) TO MINUTE".
    if (temporal && has(i + 1) && fieldIndex(at(i + 1)) >= 0) {
        ++i;
        type += QLatin1Char(' ') + at(i).text.toUpper();
        parenthesised();
        if (wordAt(i + 1, QLatin1StringView("TO")) && has(i + 2) && fieldIndex(at(i + 2)) >= 0) {
            i += 2;
            type += QStringLiteral(" TO ") + at(i).text.toUpper();
            parenthesised();
        }
    }
    const InformixType parsed = InformixType::parse(type);
    // An unknown type is reported with its name lowercased as written. A known type with bad
    // lengths or qualifiers gets -201.
    if (!parsed.known())
        throw informixError(-9628, at(index + 1).text.toLower());
    if (!parsed.wellFormed())
        throw informixError(-201);
    // "x::integer" becomes "informix_cast(x, 'INTEGER')": erase clears "::" through the last type
    // token, and the closing text goes on that token's suffix.
    piece(start).prefix += QStringLiteral("informix_cast(");
    erase(index, i);
    piece(i).suffix += QStringLiteral(", '") + type + QStringLiteral("')");
    // The cast is recorded by its last token. Then, in "x::char(5)::integer", the second cast
    // looks back from that token and wraps the whole first call.
    castOperands_.insert(i, start);
    return i;
}

int StatementRewriter::operandStart(int index) const
{
    if (!has(index))
        throw informixError(-201);
    // The operand is itself a cast, so its start is where that cast began.
    if (castOperands_.contains(index))
        return castOperands_.value(index);
    const Token &token = at(index);
    if (token.isSymbol(QLatin1StringView(")"))) {
        int depth = 0;
        // Walks back to the matching "(". If a word that is not a keyword stands before it, the
        // operand is a call such as "upper(name)" and starts at that word. For "(a + b)" or "IN
        // (...)" it starts at the parenthesis.
        for (int i = index; i >= 0; --i) {
            if (at(i).isSymbol(QLatin1StringView(")")))
                ++depth;
            else if (at(i).isSymbol(QLatin1StringView("(")) && --depth == 0) {
                const bool call = has(i - 1) && at(i - 1).kind == Token::Kind::Word && !isKeyword(at(i - 1));
                return call ? i - 1 : i;
            }
        }
        throw informixError(-201);
    }
    if (token.kind == Token::Kind::String || token.kind == Token::Kind::Number)
        return index;
    if (nameAt(index) && !isKeyword(token)) {
        int start = index;
        // Dotted names are followed back to their first part, so "db.t.col" starts at "db".
        while (symbolAt(start - 1, QLatin1StringView(".")) && nameAt(start - 2))
            start -= 2;
        return start;
    }
    // Any other token, such as an operator or a keyword, cannot end an operand.
    throw informixError(-201);
}

// CURRENT [first TO last] -> the clock, cut to the fields asked for.
int StatementRewriter::current(int index)
{
    int first = 0;
    // Without qualifiers the field range is 0 to 6.
    int last = 6; // YEAR TO FRACTION
    int end = index;
    if (has(index + 1) && fieldIndex(at(index + 1)) >= 0 && wordAt(index + 2, QLatin1StringView("TO"))
        && has(index + 3) && fieldIndex(at(index + 3)) >= 0) {
        first = fieldIndex(at(index + 1));
        last = fieldIndex(at(index + 3));
        end = index + 3;
        // The index and the closing parenthesis of "FRACTION(n)" are skipped as well, three tokens
        // in all.
        if (symbolAt(end + 1, QLatin1StringView("(")) && symbolAt(end + 3, QLatin1StringView(")")))
            end += 3; // FRACTION(n)
    }
    static constexpr const char *formats[] = {"%Y", "-%m", "-%d", " %H", ":%M", ":%S", ":%f"};
    QString format;
    // FRACTION is folded into seconds: the range is capped at SECOND, and %S then becomes %f,
    // strftime's seconds with fractions. YEAR TO FRACTION gives "%Y-%m-%d %H:%M:%f".
    for (int field = qMin(first, 5); field <= qMin(last, 5); ++field)
        format += QLatin1StringView(formats[field]);
    if (last == 6)
        format.replace(QStringLiteral("%S"), QStringLiteral("%f"));
    // Removes the separator in front of the first field, so HOUR TO MINUTE gives "%H:%M", not "
    // %H:%M".
    if (!format.isEmpty() && !format[0].isLetterOrNumber() && format[0] != u'%')
        format.remove(0, 1);
    // The qualifier tokens are cleared, and CURRENT itself carries the whole strftime call.
    blank(index + 1, end);
    edit(index).text = QStringLiteral("strftime('") + format + QStringLiteral("','now','localtime')");
    return end;
}

} // namespace demo
