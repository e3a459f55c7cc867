#include "app/commandline.h"

namespace app {

ProductSwitches readProductSwitches(const QString &commandLine)
{
    ProductSwitches switches;
    switches.commandLineEmpty = commandLine.isEmpty();
    if (switches.commandLineEmpty)
        return switches;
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
        if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
            remaining << argument;
        } else if (argument == QStringLiteral("--")) {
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
    options.commandLine = remaining.join(u' ');
    return options;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: kaskel [--demo] [/Edit] [/FetchDD] [/ShowSysTables]\n"
        "\n"
        "  --demo          connect every connection to the embedded demo server\n"
        "  /Edit           allow editing table rows in table mode\n"
        "  /FetchDD        offer the download of the data dictionary files\n"
        "  /ShowSysTables  offer the system databases as well\n"
        "  --help          show this text\n"
        "  --version       show the program's version\n"
        "\n"
        "The switches are found anywhere on the command line, in any letter case.\n");
}

} // namespace app
