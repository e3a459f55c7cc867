#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Turns a statement written for the Informix server into what runs on the
// demo server's SQLite handle: FIRST/SKIP become LIMIT/OFFSET, database:table
// becomes schema.table, casts go through informix_cast(), TODAY and CURRENT
// become the clock, MATCHES becomes GLOB (whose function follows MATCHES
// rules), fn_tolower becomes lower. An EXECUTE PROCEDURE or EXECUTE FUNCTION
// call is taken apart instead. Works on tokens, so string literals, quoted
// names and comments are never rewritten.
namespace demo {

struct Translation {
    enum class Kind { Query, Procedure };

    struct Argument {
        QString name;       // empty for a positional argument
        QString expression; // translated, ready to be selected
    };

    Kind kind = Kind::Query;
    QString verb;      // the statement's first word, upper case
    QString sql;       // Query: the statement to run
    QStringList schemas; // schemas other than main that the statement names
    // Procedure:
    QString procedureDatabase; // lower case; empty for the session's own database
    QString procedure;
    bool function = false;
    std::vector<Argument> arguments;
};

class Translator final {
public:
    // `databases` are the names a statement may put before ":" (lower case);
    // `currentDatabase` is reached as "main" (empty when the session has none).
    Translator(QString currentDatabase, QStringList databases);

    // Throws db::Error for what the server refuses at this stage: an unknown
    // database, an unknown cast type, more than one statement, a bad call.
    Translation translate(const QString &sql) const;

    const QString &currentDatabase() const { return currentDatabase_; }
    const QStringList &databases() const { return databases_; }

private:
    QString currentDatabase_;
    QStringList databases_;
};

} // namespace demo
