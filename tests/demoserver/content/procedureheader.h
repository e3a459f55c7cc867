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

// The parameters as the stored procedure window's parser reads them. Sets the
// window's message when a parameter cannot be read.
QList<HeaderParameter> readHeader(const QString &source, QString *error);
