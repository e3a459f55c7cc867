/*
 * Splits the program's arguments into its double-dash startup options and the remaining command
 * line, and searches a command-line text for the product switches by case-insensitive substring
 * match. readStartupOptions keeps the unread arguments, joined, as the text that switch search
 * works on. The usage text is built here too.
 */
#include "app/commandline.h"

#include <QCoreApplication>

namespace app {

ProductSwitches readProductSwitches(const QString &commandLine)
{
    ProductSwitches switches;
    // An empty command line returns every flag at its default, with commandLineEmpty true, which
    // the switch accessors read.
    switches.commandLineEmpty = commandLine.isEmpty();
    if (switches.commandLineEmpty)
        return switches;
    // A switch matches anywhere in the text and in any case: "x /edit y" sets edit.
    switches.edit = commandLine.contains(QStringLiteral("/Edit"), Qt::CaseInsensitive);
    switches.fetchDataDictionary = commandLine.contains(QStringLiteral("/FetchDD"), Qt::CaseInsensitive);
    switches.showSystemTables =
        commandLine.contains(QStringLiteral("/ShowSysTables"), Qt::CaseInsensitive);
    return switches;
}

StartupOptions readStartupOptions(const QStringList &arguments)
{
    StartupOptions options;
    QStringList remaining;
    bool optionsEnded = false;
    // The first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Arguments after "--" and those not starting with two dashes are kept as they are, so
        // "-x" and "/Edit" both reach commandLine.
        if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
            remaining << argument;
        } else if (argument == QStringLiteral("--")) {
            // The "--" itself is not kept.
            optionsEnded = true;
        } else if (argument == QStringLiteral("--help")) {
            options.help = true;
        } else if (argument == QStringLiteral("--version")) {
            options.version = true;
        } else if (argument == QStringLiteral("--demo")) {
            options.demo = true;
        } else if (options.errorText.isEmpty()) {
            options.errorText = QStringLiteral("Unknown option: %1").arg(argument);
        }
    }
    // Joining with single spaces means an argument that contains a space reads the same as two
    // arguments.
    options.commandLine = remaining.join(u' ');
    return options;
}

QString usageText()
{
    // Shown before any translator is installed; the call marks it for translation.
    return QCoreApplication::translate(
        "app::CommandLine",
        "Usage: kaskel [--demo] [/Edit] [/FetchDD] [/ShowSysTables]\n"
        "       kaskel --help | --version\n"
        "\n"
        "Browse, search and describe the databases of a voice-messaging server over\n"
        "ODBC, and change them through the server's stored procedures.\n"
        "\n"
        "Options:\n"
        "  --demo          connect every connection to the embedded demo server\n"
        "  --help          show this text\n"
        "  --version       show the program's version\n"
        "  --              end the options: what follows is never read as one\n"
        "\n"
        "Switches, found anywhere on the command line, in any letter case:\n"
        "  /Edit           allow editing table rows in table mode\n"
        "  /FetchDD        offer the download of the data dictionary files\n"
        "  /ShowSysTables  offer the system databases as well\n"
        "\n"
        "Without --demo, Kaskel connects through the ODBC driver registered as\n"
        "\"IBM INFORMIX ODBC DRIVER\". The manual page kaskel(1) lists the files\n"
        "Kaskel keeps.\n");
}

} // namespace app
