#pragma once

#include <QString>

#include <optional>
#include <vector>

// The header of an SPL routine as the server reads it from the routine's
// source: name, parameters with their types and defaults, and the types the
// routine returns.
namespace demo {

struct SplHeader {
    struct Parameter {
        QString name;
        QString type;              // as declared, e.g. "VARCHAR(36)"
        std::optional<QString> defaultValue; // the DEFAULT expression as written
    };
    struct Value {
        QString type;
        QString name; // from "AS name"; empty when not named
    };

    QString name;
    bool function = false; // CREATE FUNCTION rather than CREATE PROCEDURE
    std::vector<Parameter> parameters;
    std::vector<Value> returns;

    // Nothing when the source holds no CREATE PROCEDURE or CREATE FUNCTION header.
    static std::optional<SplHeader> parse(const QString &source);
};

} // namespace demo
