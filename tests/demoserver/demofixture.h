#pragma once

#include "demoserver/contentsource.h"
#include "demoserver/demodriver.h"
#include "demoserver/procedures.h"

#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <QVariant>

#include <utility>

#include <memory>

// A small demo server of our own: a few tables and views in orviadirdb and the
// mailbox stores, a handful of rows, two procedure sources, built in a
// temporary folder.
class DemoFixture final {
public:
    DemoFixture();
    // `sources`: further procedure sources of orviadirdb by procedure name.
    explicit DemoFixture(demo::Procedures procedures, const QMap<QString, QString> &sources = {});

    demo::DemoDriver &driver() { return *driver_; }
    const QString &filesFolder() const { return filesFolder_; }
    const QString &assetFolder() const { return assetFolder_; }
    demo::ContentSource content(int version = 1) const;

    static QString connectionString(const QString &database = QStringLiteral("OrviaDirDB"),
                                    const QString &login = QStringLiteral("informix"),
                                    const QString &password = QStringLiteral("demo"));
    // A session on `database`; fails the test when it cannot connect.
    std::unique_ptr<db::Session> connect(const QString &database = QStringLiteral("OrviaDirDB"));

    // The text of the fixture's one procedure with a body (csp_SetAlias).
    static QString setAliasSource();
    static QString userViewSource();

    // Every row of the statement, each value as Qt sees it: qint64, double,
    // bool, QString (text, dates, times) or QByteArray; null for NULL.
    static QList<QVariantList> rows(db::Session &session, const QString &sql);
    static QVariant value(const db::Cell &cell);
    // Rows as "a,b|c,d", NULL shown as "<null>".
    static QString joined(const QList<QVariantList> &rows);
    // The error number and text the statement is refused with, or 0 when it runs.
    static std::pair<long, QString> refusal(db::Session &session, const QString &sql);

private:
    QTemporaryDir root_;
    QString assetFolder_;
    QString filesFolder_;
    std::unique_ptr<demo::DemoDriver> driver_;
};
