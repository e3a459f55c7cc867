#pragma once

#include <QString>

#include <vector>

namespace querytools {

// A parameter of the call with the value the user gave it.
struct CallArgument {
    QString name;
    QString type;
    QString value;
};

// "execute procedure name( a='1',b=NULL)": the arguments with a value, in
// order. A value that is empty or only blanks is left out; "NULL" in any case
// is the null value except for LVARCHAR, which is always sent as text. Quotes
// inside a value are doubled so that the value cannot end early.
QString buildCallText(const QString &procedure, const std::vector<CallArgument> &arguments);

} // namespace querytools
