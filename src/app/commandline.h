#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The program's own switches, found anywhere on its command line in any letter
// case.
struct ProductSwitches {
    bool commandLineEmpty = true;
    bool edit = false;                // "/Edit": table rows may be edited
    bool fetchDataDictionary = false; // "/FetchDD"
    bool showSystemTables = false;    // "/ShowSysTables"

    // With an empty command line the menus keep their initial state: the fetch
    // item shown, the system databases hidden.
    bool showFetchDataDictionary() const { return commandLineEmpty || fetchDataDictionary; }
    bool showSystemDatabases() const { return !commandLineEmpty && showSystemTables; }
};

ProductSwitches readProductSwitches(const QString &commandLine);

// What main() is asked to do. The usual Linux options are taken out first; what
// remains is the command line the product switches are looked for in.
struct StartupOptions {
    bool help = false;
    bool version = false;
    bool demo = false;
    QString errorText;   // an unknown option; shown with the usage text
    QString commandLine; // the remaining arguments, joined by single spaces
};

StartupOptions readStartupOptions(const QStringList &arguments);

QString usageText();

} // namespace app
