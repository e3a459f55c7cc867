/*
 * Table-driven checks of the login form rules. They cover which message loginValidationMessage
 * gives first, which port texts are accepted, and how a semicolon-separated server list is read
 * and extended.
 */
#include "app/loginvalidation.h"
#include "app/serverlist.h"
#include "support/testregistry.h"

#include <QTest>

using app::LoginFields;

class LoginRulesTest : public QObject {
    Q_OBJECT

private slots:
    void validationOrder_data()
    {
        QTest::addColumn<LoginFields>("fields");
        QTest::addColumn<QString>("message");

        // Fields are checked in the order login, password, port, server, and the first empty one
        // decides the message.
        const QString login = "You must provide a login name to connect to the remote database";
        const QString password = "You must provide a password to connect to the remote database";
        const QString port = "You must supply a port to connect to the remote database";
        const QString server = "You must provide the name or IP address of the remote server";
        QTest::newRow("all empty: login first") << LoginFields{} << login;
        QTest::newRow("only login given") << LoginFields{"", "", "me", ""} << password;
        QTest::newRow("port and server missing") << LoginFields{"", "", "me", "pw"} << port;
        QTest::newRow("server missing") << LoginFields{"", "20532", "me", "pw"} << server;
        QTest::newRow("login missing while the rest is there")
            << LoginFields{"srv", "20532", "", "pw"} << login;
        // An empty message means no field is missing.
        QTest::newRow("complete") << LoginFields{"srv", "20532", "me", "pw"} << "";
    }
    void validationOrder()
    {
        QFETCH(LoginFields, fields);
        QFETCH(QString, message);
        QCOMPARE(app::loginValidationMessage(fields), message);
    }

    void portText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("digits") << "20532" << true;
        // Only ASCII digits pass. An empty text is accepted here because a missing port is
        // reported by the validation message instead.
        QTest::newRow("empty is left to the connect check") << "" << true;
        QTest::newRow("a letter") << "205a2" << false;
        QTest::newRow("sign") << "-1" << false;
        QTest::newRow("space") << "20 532" << false;
        // Arabic-Indic digits count as digits in Unicode but are still rejected.
        QTest::newRow("other script digits") << QStringLiteral("٢٠٥") << false;
    }
    void portText()
    {
        QFETCH(QString, text);
        QFETCH(bool, acceptable);
        QCOMPARE(app::isAcceptablePortText(text), acceptable);
    }

    void serverListEntries_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty") << "" << QStringList{};
        // Pieces shorter than two characters are dropped, which is why a and x vanish while ab
        // stays.
        QTest::newRow("one character list") << "a" << QStringList{};
        QTest::newRow("two servers") << "vm01;10.1.2.3" << QStringList{"vm01", "10.1.2.3"};
        QTest::newRow("short and empty pieces dropped")
            << ";x;vm01;;ab;" << QStringList{"vm01", "ab"};
    }
    void serverListEntries()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, entries);
        QCOMPARE(app::serverListEntries(list), entries);
    }

    void serverListWith_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first server") << "" << "vm01" << "vm01";
        // A one-character list counts as empty and is replaced rather than appended to.
        QTest::newRow("one-character list is replaced") << "x" << "vm01" << "vm01";
        QTest::newRow("appended") << "vm01" << "vm02" << "vm01;vm02";
        // Matching ignores case, and the list keeps the spelling already stored.
        QTest::newRow("already listed, other case") << "VM01;vm02" << "vm01" << "VM01;vm02";
        QTest::newRow("beginning of a longer listed address leaves the list unchanged")
            << "10.1.2.30;vm02" << "10.1.2.3" << "10.1.2.30;vm02";
    }
    void serverListWith()
    {
        QFETCH(QString, list);
        QFETCH(QString, server);
        QFETCH(QString, expected);
        QCOMPARE(app::serverListWith(list, server), expected);
    }
};

KASKEL_TEST(LoginRulesTest)
#include "tst_loginrules.moc"
