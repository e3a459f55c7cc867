#pragma once

#include <QString>

namespace app {

// What the login window collects; every connection string is built from these.
struct LoginFields {
    QString server;
    QString port;
    QString login;
    QString password;
};

// The connection string in the server's own form. Other windows open their own
// connections with the protocol and locale pieces they need.
enum class Protocol { Onsoctcp, Olsoctcp };
enum class Locales { DatabaseAndClient, DatabaseOnly };

QString connectionString(const LoginFields &fields, const QString &database,
                         Protocol protocol = Protocol::Onsoctcp,
                         Locales locales = Locales::DatabaseAndClient);

// The directory database, opened to count the mailbox stores.
QString mailboxDiscoveryConnectionString(const LoginFields &fields);
// The first mailbox store, opened by the reference report.
QString referenceReportConnectionString(const LoginFields &fields);

// A value as it may stand in a connection string: unchanged unless it holds ";",
// "{" or "}", which would cut the string; such a value goes between braces with
// every "}" doubled.
QString connectionStringValue(const QString &value);

// The text with the value of every PWD attribute replaced by asterisks, for
// anything shown to the user or written down.
QString maskPasswords(const QString &text);

} // namespace app
