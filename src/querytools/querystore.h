#pragma once

#include <QString>

// Where the query window keeps its history, favorites and editor profile in
// the machine-wide store.
namespace querytools {

inline const QString queriesKey = QStringLiteral("SOFTWARE\\Norlax\\TAVLO\\Queries");
inline const QString favoritesKey = QStringLiteral("SOFTWARE\\Norlax\\TAVLO\\Queries\\Favorites");
inline const QString editorKey = QStringLiteral("SOFTWARE\\norlax\\TAVLO\\QueryEditor");

} // namespace querytools
