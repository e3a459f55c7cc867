#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace app {

struct ConfigurationValue {
    QString value;        // "" when there is none
    QString errorMessage; // the message to show, empty when none
};

// The value of one configuration entry by its full name, read on the shared
// connection. When the name matches more than one entry, the value is a text
// that says so, which callers show in place of the value.
ConfigurationValue strPullConfigurationString(db::Connection &connection, const QString &fullName);

} // namespace app
