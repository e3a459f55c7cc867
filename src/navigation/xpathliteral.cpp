#include "navigation/xpathliteral.h"

#include <QStringList>

namespace navigation {

QString xpathLiteral(const QString &value)
{
    const QChar apostrophe(u'\'');
    if (!value.contains(apostrophe))
        return apostrophe + value + apostrophe;
    if (!value.contains(u'"'))
        return u'"' + value + u'"';
    // Both kinds: apostrophes go in double quotes, everything else in single ones.
    QStringList pieces;
    const QStringList parts = value.split(apostrophe);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            pieces << QStringLiteral("\"'\"");
        if (!parts[i].isEmpty())
            pieces << apostrophe + parts[i] + apostrophe;
    }
    return QStringLiteral("concat(") + pieces.join(u',') + u')';
}

} // namespace navigation
