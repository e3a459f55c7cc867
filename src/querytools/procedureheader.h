#pragma once

#include <QString>

#include <vector>

namespace querytools {

// One parameter as the procedure's header declares it.
struct ProcedureParameter {
    QString name;
    QString type;   // the declared type without its length, as written
    QString length; // what stands between the type's parentheses; empty without
    bool required = true; // no DEFAULT clause
    friend bool operator==(const ProcedureParameter &, const ProcedureParameter &) = default;
};

struct ProcedureHeader {
    // The source has a CREATE PROCEDURE or CREATE FUNCTION header with its "(".
    bool found = false;
    std::vector<ProcedureParameter> parameters;
    // Set when a parameter could not be read: the whole parameter text. The
    // parameters before it are kept.
    QString invalidParameterText;
};

// The parameters of a procedure, read from its source text. Parameters are
// separated by commas outside parentheses; the words of one parameter by runs
// of blanks, tabs and line breaks outside parentheses, so DECIMAL(10, 2) is
// one type and a header laid out over several lines reads as one.
ProcedureHeader parseProcedureHeader(const QString &source);

// The text of the message shown for a parameter that could not be read.
QString invalidHeaderMessage(const QString &parameterText);

// One piece of a procedure's source as the catalogue stores it, ready to be
// joined: the leading tabs and line breaks the server keeps are dropped.
QString sourcePiece(const QString &data);

} // namespace querytools
