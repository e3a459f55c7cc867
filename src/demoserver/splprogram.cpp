/*
 * Turns an SPL routine's source into a tree of SplStatement for the interpreter. parse tokenizes
 * the source, keeps the significant tokens and hands them to Parser, which walks them with a
 * single cursor, pos_. The parser skips the CREATE header, reads statements up to END, and then
 * requires PROCEDURE or FUNCTION with nothing after it but an optional ";". Any construct it does
 * not know throws Unsupported, and parse turns that, or any other exception, into no program.
 */
#include "demoserver/splprogram.h"

#include <initializer_list>

namespace demo {

namespace {

struct Unsupported {};

// These words begin a statement or close a block. A WHILE condition has no keyword after it, so it
// ends at the first of these words.
const std::initializer_list<const char *> statementWords = {"DEFINE", "LET",    "IF",     "WHILE", "RAISE",
                                                            "RETURN", "EXECUTE", "SELECT", "INSERT", "UPDATE",
                                                            "DELETE", "END",    "ELIF",   "ELSE"};

class Parser final {
public:
    explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    SplProgram program()
    {
        skipHeader();
        SplProgram program;
        program.statements = block();
        expect("END");
        if (!word("PROCEDURE") && !word("FUNCTION"))
            throw Unsupported();
        ++pos_;
        if (symbol(";"))
            ++pos_;
        if (pos_ != tokens_.size())
            throw Unsupported();
        return program;
    }

private:
    bool has() const { return pos_ < tokens_.size(); }
    bool word(const char *text) const { return has() && tokens_[pos_].isWord(QLatin1StringView(text)); }
    bool symbol(const char *text) const { return has() && tokens_[pos_].isSymbol(QLatin1StringView(text)); }
    void expect(const char *text)
    {
        if (!word(text) && !symbol(text))
            throw Unsupported();
        ++pos_;
    }
    QString name()
    {
        if (!has() || tokens_[pos_].kind != Token::Kind::Word)
            throw Unsupported();
        return tokens_[pos_++].text;
    }
    bool atStatementWord() const
    {
        for (const char *text : statementWords) {
            if (word(text))
                return true;
        }
        return false;
    }

    // Tokens up to (not including) the first of `stops` outside parentheses.
    SplTokens until(std::initializer_list<const char *> stops, bool statementStarts = false)
    {
        SplTokens taken;
        int depth = 0;
        for (; has(); ++pos_) {
            // Stops count only outside parentheses, using the depth before the current token. In
            // "VARCHAR ( 36 ) )", the first ")" is met at depth 1 and kept, and the second one
            // stops.
            if (depth == 0) {
                for (const char *stop : stops) {
                    if (word(stop) || symbol(stop))
                        return taken;
                }
                // A statement word never ends the tokens as their first token, so a condition may
                // itself begin with a word such as SELECT.
                if (statementStarts && !taken.empty() && atStatementWord())
                    return taken;
            }
            depth += symbol("(") ? 1 : symbol(")") ? -1 : 0;
            if (depth < 0)
                throw Unsupported();
            taken.push_back(tokens_[pos_]);
        }
        // Running out of tokens before any stop refuses the source.
        throw Unsupported();
    }

    // CREATE PROCEDURE|FUNCTION name(parameters) [RETURNING …;] — the ";"
    // after the parameters is optional without RETURNING.
    void skipHeader()
    {
        // Anything before CREATE is skipped. The routine's name is whatever lies before "(", and
        // the parameter list, nested parentheses included, is passed over without being kept.
        while (has() && !word("CREATE"))
            ++pos_;
        expect("CREATE");
        if (!word("PROCEDURE") && !word("FUNCTION"))
            throw Unsupported();
        ++pos_;
        until({"("});
        ++pos_;
        until({")"});
        ++pos_;
        if (word("RETURNING") || word("RETURNS")) {
            until({";"});
            ++pos_;
        } else if (symbol(";")) {
            ++pos_;
        }
    }

    std::vector<SplStatement> block()
    {
        std::vector<SplStatement> statements;
        // END, ELIF and ELSE are left for the caller to consume. At the end of the tokens, the
        // caller's expect refuses the source.
        while (has() && !word("END") && !word("ELIF") && !word("ELSE"))
            statements.push_back(statement());
        return statements;
    }

    SplStatement statement()
    {
        SplStatement statement;
        if (word("DEFINE")) {
            ++pos_;
            statement.kind = SplStatement::Kind::Define;
            statement.targets << name();
            while (symbol(",")) {
                ++pos_;
                statement.targets << name();
            }
            // "DEFINE a, b VARCHAR(36);" gives targets a and b and the type "VARCHAR ( 36 )", as
            // joined by splText.
            statement.type = splText(until({";"}));
        } else if (word("LET")) {
            ++pos_;
            statement.kind = SplStatement::Kind::Let;
            // Several targets are allowed here, but they work only when letCall turns the
            // statement into a call.
            statement.targets = targets({"="});
            ++pos_;
            statement.tokens = until({";"});
            letCall(statement);
        } else if (word("IF")) {
            ++pos_;
            statement.kind = SplStatement::Kind::If;
            // Each IF and ELIF condition runs to THEN. ELSE is stored as a last branch with an
            // empty condition.
            statement.branches.push_back({condition({"THEN"}), {}});
            ++pos_;
            statement.branches.back().block = block();
            while (word("ELIF")) {
                ++pos_;
                statement.branches.push_back({condition({"THEN"}), {}});
                ++pos_;
                statement.branches.back().block = block();
            }
            if (word("ELSE")) {
                ++pos_;
                statement.branches.push_back({{}, block()});
            }
            expect("END");
            expect("IF");
        } else if (word("WHILE")) {
            ++pos_;
            statement.kind = SplStatement::Kind::While;
            // There is no stop word here. "WHILE i < 3 LET i = i + 1;" gives the condition "i <
            // 3".
            statement.branches.push_back({condition({}, true), {}});
            statement.branches.back().block = block();
            expect("END");
            expect("WHILE");
        } else if (word("RAISE")) {
            ++pos_;
            expect("EXCEPTION");
            statement.kind = SplStatement::Kind::Raise;
            // The form is RAISE EXCEPTION number [, second value [, message]]. The second value is
            // read past and dropped.
            statement.number = until({",", ";"});
            if (symbol(",")) {
                ++pos_;
                until({",", ";"});
                if (symbol(",")) {
                    ++pos_;
                    statement.tokens = until({";"});
                }
            }
        } else if (word("RETURN")) {
            ++pos_;
            statement.kind = SplStatement::Kind::Return;
            if (word("WITH"))
                throw Unsupported();
            // Values are collected up to ";", so "RETURN;" gives an empty list.
            while (!symbol(";")) {
                statement.list.push_back(until({",", ";"}));
                if (symbol(","))
                    ++pos_;
            }
        } else if (word("EXECUTE")) {
            ++pos_;
            if (!word("PROCEDURE") && !word("FUNCTION"))
                throw Unsupported();
            ++pos_;
            statement.kind = SplStatement::Kind::Call;
            statement.routine = name();
            arguments(statement);
            if (word("INTO")) {
                ++pos_;
                statement.targets = targets({";"});
            }
        } else if (word("SELECT") || word("INSERT") || word("UPDATE") || word("DELETE")) {
            statement.kind = SplStatement::Kind::Sql;
            const bool select = word("SELECT");
            // A SELECT's tokens stop at an INTO outside parentheses, and the targets run up to
            // FROM. The rest is then appended, so tokens hold the statement without its INTO.
            statement.tokens = select ? until({";", "INTO"}) : until({";"});
            if (select && word("INTO")) {
                ++pos_;
                statement.targets = targets({"FROM"});
            }
            const SplTokens rest = until({";"});
            statement.tokens.insert(statement.tokens.end(), rest.begin(), rest.end());
        } else {
            throw Unsupported();
        }
        // Every statement must end in ";", IF and WHILE included, after their END IF or END WHILE.
        expect(";");
        return statement;
    }

    SplTokens condition(std::initializer_list<const char *> stops, bool statementStarts = false)
    {
        SplTokens tokens = until(stops, statementStarts);
        if (tokens.empty())
            throw Unsupported();
        return tokens;
    }

    QStringList targets(std::initializer_list<const char *> stops)
    {
        QStringList names;
        // Only words and commas may appear, with at least one word.
        for (const Token &token : until(stops)) {
            if (token.kind == Token::Kind::Word)
                names << token.text;
            else if (!token.isSymbol(QLatin1StringView(",")))
                throw Unsupported();
        }
        if (names.isEmpty())
            throw Unsupported();
        return names;
    }

    // ( argument, … ) after a routine's name.
    void arguments(SplStatement &statement)
    {
        expect("(");
        // "()" gives no arguments, but an empty argument such as the one in "f(a,)" is refused.
        while (!symbol(")")) {
            SplTokens argument = until({",", ")"});
            if (argument.empty())
                throw Unsupported();
            statement.list.push_back(std::move(argument));
            if (symbol(","))
                ++pos_;
        }
        ++pos_;
    }

    // LET v = csp_Name(arguments): a call of another routine of the database.
    static void letCall(SplStatement &statement)
    {
        const SplTokens &tokens = statement.tokens;
        // The call qualifies only when a word starting with csp_, in any case, is followed by "("
        // and the last token is ")".
        if (tokens.size() < 3 || tokens[0].kind != Token::Kind::Word
            || !tokens[0].text.startsWith(QLatin1StringView("csp_"), Qt::CaseInsensitive)
            || !tokens[1].isSymbol(QLatin1StringView("(")) || !tokens.back().isSymbol(QLatin1StringView(")")))
            return;
        // A second parser reads the arguments from the "(" onward. Tokens left over mean that the
        // matching ")" came before the end.
        Parser inner(SplTokens(tokens.begin() + 1, tokens.end()));
        SplStatement call;
        inner.arguments(call);
        if (inner.has())
            return; // csp_A(x) || csp_B(y): not one call
        // The LET targets stay and receive the callee's values. Arguments travel in list, so
        // tokens are cleared.
        statement.kind = SplStatement::Kind::Call;
        statement.routine = tokens[0].text;
        statement.list = std::move(call.list);
        statement.tokens.clear();
    }

    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

} // namespace

std::optional<SplProgram> SplProgram::parse(const QString &source)
{
    try {
        std::vector<Token> tokens;
        for (Token &token : SqlTokenizer::tokenize(source)) {
            if (token.significant())
                tokens.push_back(std::move(token));
        }
        return Parser(std::move(tokens)).program();
    } catch (...) {
        return std::nullopt;
    }
}

QString splText(const SplTokens &tokens)
{
    QString text;
    for (const Token &token : tokens) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += token.text;
    }
    return text;
}

} // namespace demo
