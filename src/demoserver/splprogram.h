#pragma once

#include "demoserver/sqltokenizer.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The body of an SPL routine taken apart into statements, for the demo
// server's interpreter. Only the part of the language the demo's sources use
// is read; a source with anything else gives no program at all, so that the
// routine is refused rather than run in part.
namespace demo {

// Significant tokens of one expression or SQL statement, as written.
using SplTokens = std::vector<Token>;

struct SplStatement {
    enum class Kind { Define, Let, If, While, Raise, Return, Call, Sql };

    struct Branch {
        SplTokens condition; // empty for ELSE
        std::vector<SplStatement> block;
    };

    Kind kind = Kind::Sql;
    // Define: the variables and their type; Let, Call, Sql (SELECT … INTO):
    // the variables that take the values.
    QStringList targets;
    QString type;
    // Let, Sql: the expression or statement (SELECT without its INTO).
    // Raise: the message. Call: nothing.
    SplTokens tokens;
    // Raise: the error number.
    SplTokens number;
    // Return: one expression per value. Call: the arguments.
    std::vector<SplTokens> list;
    // Call: the routine's name.
    QString routine;
    // If: the branches in order; While: one branch.
    std::vector<Branch> branches;
};

struct SplProgram {
    std::vector<SplStatement> statements;

    // Nothing when the source holds a construct the interpreter does not know.
    static std::optional<SplProgram> parse(const QString &source);
};

// The tokens as text, one blank between two, ready to be translated.
QString splText(const SplTokens &tokens);

} // namespace demo
