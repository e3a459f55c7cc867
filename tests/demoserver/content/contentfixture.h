#pragma once

#include "demoserver/content/populate.h"
#include "session.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The demo databases built the way the demo server builds them: one file per
// database from its schema script, run statement by statement, then all
// attached to one handle under their names and filled by the generator.
class ContentFixture final {
public:
    explicit ContentFixture(const demo::ContentOptions &options = {});
    Q_DISABLE_COPY_MOVE(ContentFixture)

    // The handle the content was written through: every database attached.
    const Session &all() const { return *all_; }
    // A session whose own database is the given one, the others attached, as
    // a connection to that database sees them.
    std::unique_ptr<Session> on(const QString &database) const;

    // The attached names: orviadirdb, orviadyndb, orviambxdb1..3, orviarptdb, sysutils.
    static QStringList databases();
    // The schema script a database is built from.
    static QString scriptFor(const QString &database);
    static QString assetPath(const QString &relative);
    // The statements of a schema script, one per ";", without comment lines.
    static QStringList statements(const QString &script);
    static QString readText(const QString &path);

private:
    QTemporaryDir folder_;
    std::unique_ptr<Session> all_;
};
