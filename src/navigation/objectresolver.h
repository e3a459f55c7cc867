#pragma once

#include "platform/db/recordset.h"

#include <QString>
#include <QStringList>

#include <span>

namespace db {
class Connection;
}

namespace navigation {

struct ParentLink;
struct SimpleCase;

// What an identifier lookup found.
struct ObjectDescription {
    QString text;      // the describing text, lines separated by CR LF
    QString jumpTable; // the table the Jump command goes to; empty when none
    // Trapped errors, in the order they happened, as the program words them.
    // The caller decides how often to show them: the lookup runs on every
    // move of the pointer to another cell.
    QStringList errors;
};

// Turns an object identifier into a short text naming the object, by a query
// per kind of object on the shared connection. The kind is the part of the
// table name after its first "_", upper-cased.
class ObjectResolver final {
public:
    explicit ObjectResolver(db::Connection &cnMain);
    ~ObjectResolver();
    Q_DISABLE_COPY_MOVE(ObjectResolver)

    // From server version 7.0.0.1 on, a user's aliases are keyed by the global
    // user; older servers key them by the user.
    void setAliasesByGlobalUser(bool byGlobalUser) { aliasesByGlobalUser_ = byGlobalUser; }

    ObjectDescription strGetObjectIDData(const QString &strTableName,
                                         const QString &strObjectID);

private:
    // Opens the lookup on the statement; true when it gave a row. Throws db::Error.
    bool query(const QString &sql);
    bool query(QLatin1StringView prefix, const QString &objectId);
    void closeLookup();

    void runCase(const QString &key, const QString &table, const QString &objectId,
                 QString &text);
    QString simpleText(const SimpleCase &entry, const QString &objectId);

    QString callAction(const QString &objectId);
    void callHandler(const QString &objectId, QString &text);
    // The text of the first linked parent of the current row.
    QString parentText(std::span<const ParentLink> parents);
    QString distributionListMember(const QString &objectId);
    QString dtmfAccessId(const QString &objectId);
    QString quota(const QString &objectId);
    QString schedule(const QString &table, const QString &objectId, const QString &text);
    QString user(const QString &objectId);
    QString greeting(const QString &objectId, const QString &text);
    QString globalUser(const QString &objectId);
    QString contact(const QString &objectId);
    QString smtpProxyAddress(const QString &objectId);

    db::Connection &cnMain_;
    db::Recordset rsObjectLookup_;
    bool aliasesByGlobalUser_ = true;
};

} // namespace navigation
