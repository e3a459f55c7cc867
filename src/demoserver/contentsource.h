#pragma once

#include <QString>

#include <functional>

struct sqlite3;

// Where the demo server's objects and rows come from.
namespace demo {

struct ContentOptions;

struct ContentSource {
    // Holds schema/<name>.sql and procedures/<name>/<procedure>.spl.
    QString assetFolder;
    // Changes whenever `populate` fills different rows.
    int version = 0;
    // Tells builds of the same generator apart (size, seed).
    QString variant;
    // Fills every database, ATTACHed on the handle under its lower-case name.
    std::function<void(sqlite3 *)> populate;
};

// The shipped schema scripts and procedure sources under `assetFolder`,
// filled by the shipped data generator.
ContentSource standardContent(const QString &assetFolder, const ContentOptions &options);
ContentSource standardContent(const QString &assetFolder);

} // namespace demo
