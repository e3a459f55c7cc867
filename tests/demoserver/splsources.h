#pragma once

#include <QMap>
#include <QString>

// Procedure sources without a C++ body, one for each construct the demo
// server's interpreter carries out, by procedure name.
QMap<QString, QString> interpretedSources();
