#pragma once

#include "app/connectionstring.h"

#include <QString>

namespace app {

// The message that stops a login, checked in the order login, password, port,
// server; empty when every field is filled in.
QString loginValidationMessage(const LoginFields &fields);

// A port box may hold only digits; empty is left for the login check to report.
bool isAcceptablePortText(const QString &text);

QString portDigitsMessage();

} // namespace app
