#pragma once

#include <QList>
#include <QString>

// A procedure header read the way the stored procedure window reads it.
struct HeaderParameter {
    QString name;
    QString type;
    QString length;
    bool required = true;
};

// The text between the parentheses after CREATE PROCEDURE (or FUNCTION),
// matched by depth; null when there is no header.
QString parameterText(const QString &source);

// The parameters: the text split at commas, each piece split at single
// blanks into name and type. Sets the window's message when a piece has fewer
// than two words.
QList<HeaderParameter> readHeader(const QString &source, QString *error);
