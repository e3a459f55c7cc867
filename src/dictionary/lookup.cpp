/*
 * Builds XPath expressions for elements of a loaded dictionary document and hands each to
 * selectSingleNode, returning whatever node that call gives for the caller to test. Every name is
 * passed through xpathLiteral before it goes into a predicate. The anonymous-namespace path
 * helpers fix the root and container steps, so each public lookup only appends its child steps.
 * Table, view, column, link, stored procedure and parameter names are lower-cased here; custom
 * type names are used exactly as given.
 */
#include "dictionary/lookup.h"

#include <QStringList>

namespace dictionary {

namespace {

// Builds one step of the form element[@name=literal]; for example named("column", "id") gives
// column[@name='id'].
QString named(const char *element, const QString &name)
{
    return QLatin1StringView(element) + QStringLiteral("[@name=") + xpathLiteral(name)
        + QLatin1Char(']');
}

QString tablePath(const QString &table)
{
    // Example: tablePath("Orders") gives orviadatadictionary/tables/table[@name='orders'].
    return QStringLiteral("orviadatadictionary/tables/") + named("table", table.toLower());
}

QString viewPath(const QString &view)
{
    return QStringLiteral("orviadatadictionary/views/") + named("view", view.toLower());
}

QString customTypePath(const QString &type)
{
    // Unlike the other path helpers, this one does not lower-case the name.
    return QStringLiteral("orviadatadictionary/customtypes/") + named("customtype", type);
}

QString storedProcPath(const QString &procedure)
{
    return QStringLiteral("orviadatadictionary/storedprocs/")
        + named("storedproc", procedure.toLower());
}

} // namespace

// XPath 1.0 string literals have no escape character, so the value is wrapped in whichever quote
// it does not contain. Only a value holding both kinds of quote needs concat().
QString xpathLiteral(const QString &value)
{
    const QChar apostrophe = QLatin1Char('\'');
    const QChar quote = QLatin1Char('"');
    if (!value.contains(apostrophe))
        return apostrophe + value + apostrophe;
    if (!value.contains(quote))
        return quote + value + quote;
    // Both kinds of quote: glue the pieces between apostrophes back together.
    QStringList pieces;
    // Example: a'b"c splits into a and b"c, giving the pieces 'a', "'" and 'b"c', so the result is
    // concat('a',"'",'b"c', '').
    const QStringList parts = value.split(apostrophe);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            pieces += QStringLiteral("\"'\"");
        // Empty parts come from leading, trailing or adjacent apostrophes and add nothing. The "'"
        // pieces inserted between parts still carry every apostrophe.
        if (!parts[i].isEmpty())
            pieces += apostrophe + parts[i] + apostrophe;
    }
    return QStringLiteral("concat(") + pieces.join(QLatin1Char(',')) + QStringLiteral(", '')");
}

bool isViewName(const QString &name)
{
    // The prefix test ignores case, so "VW_Orders" counts as a view.
    return name.startsWith(QLatin1StringView("vw_"), Qt::CaseInsensitive);
}

xml::Node tableNode(const xml::Document &document, const QString &table)
{
    return document.selectSingleNode(tablePath(table));
}

xml::Node viewNode(const xml::Document &document, const QString &view)
{
    return document.selectSingleNode(viewPath(view));
}

xml::Node columnNode(const xml::Node &tableOrView, const QString &column)
{
    // The path is relative, so it works below a table node or a view node the caller has already
    // found.
    return tableOrView.selectSingleNode(QStringLiteral("columns/")
                                        + named("column", column.toLower()));
}

xml::Node viewColumnNode(const xml::Document &document, const QString &view, const QString &column)
{
    return document.selectSingleNode(viewPath(view) + QStringLiteral("/columns/")
                                     + named("column", column.toLower()));
}

xml::Node linkDataNode(const xml::Document &document, const QString &table, const QString &column)
{
    // A link is matched by its objectid against the lower-cased column name, and the path goes on
    // to that link's linkdata child.
    return document.selectSingleNode(tablePath(table) + QStringLiteral("/links/link[@objectid=")
                                     + xpathLiteral(column.toLower())
                                     + QStringLiteral("]/linkdata"));
}

xml::Node customTypeNode(const xml::Document &document, const QString &type)
{
    return document.selectSingleNode(customTypePath(type));
}

xml::Node customTypeRestrictions(const xml::Document &document, const QString &type)
{
    return document.selectSingleNode(customTypePath(type) + QStringLiteral("/restrictions"));
}

xml::Node customTypeFirstValue(const xml::Document &document, const QString &type)
{
    // Only one value node is returned here; callers reach the remaining values through its
    // siblings.
    return document.selectSingleNode(customTypePath(type)
                                     + QStringLiteral("/restrictions/restriction/values/value"));
}

xml::Node storedProcNode(const xml::Document &document, const QString &procedure)
{
    return document.selectSingleNode(storedProcPath(procedure));
}

xml::Node storedProcParamNode(const xml::Document &document, const QString &procedure,
                              const QString &parameter)
{
    // The parameter key is lower-cased like the other names, so its "@" prefix must already be
    // part of it.
    return document.selectSingleNode(storedProcPath(procedure) + QStringLiteral("/params/")
                                     + named("param", parameter.toLower()));
}

xml::Node storedProcExceptionList(const xml::Document &document, const QString &procedure)
{
    return document.selectSingleNode(storedProcPath(procedure) + QStringLiteral("/exceptionlist"));
}

} // namespace dictionary
