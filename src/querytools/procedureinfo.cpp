/*
 * Composes the info pane texts from the dictionary document: each function looks a node up through
 * the dictionary functions and appends labelled lines for the attributes it finds. storedProcInfo
 * lists the procedure and its exceptions. parameterInfo chooses between a referenced column's
 * description, fixed audit texts and the parameter's own description. procColumnDescription calls
 * procCustomData for a column with a custom type.
 */
#include "querytools/procedureinfo.h"

#include "dictionary/lookup.h"
#include "platform/xml/document.h"
#include "platform/xml/node.h"

namespace querytools {

namespace {

const QString newLine = QStringLiteral("\r\n");

// Adds prefix, value and suffix only when the attribute exists; an attribute that is present but
// empty still gives its labelled line.
void appendAttribute(QString &text, const xml::Node &node, const char *attribute, const QString &prefix,
                     const QString &suffix)
{
    const QString name = QLatin1StringView(attribute);
    if (node.hasAttribute(name))
        text += prefix + node.attribute(name) + suffix;
}

// The attributes joined by their prefixes, or empty when one is missing.
QString joinedAttributes(const xml::Node &node, std::initializer_list<const char *> names,
                         std::initializer_list<QString> prefixes)
{
    // Names and prefixes are walked in step, one prefix per name: {"name", "description"} with
    // {"", ": "} gives "E1: bad input" when both exist, and empty text when either is missing.
    QString text;
    auto prefix = prefixes.begin();
    for (const char *name : names) {
        if (!node.hasAttribute(QLatin1StringView(name)))
            return {};
        text += *prefix++ + node.attribute(QLatin1StringView(name));
    }
    return text;
}

QString auditText(const QString &description)
{
    return QStringLiteral("Description: ") + description + newLine + newLine + QStringLiteral("Notes: ") + newLine
        + newLine;
}

} // namespace

InfoText storedProcInfo(const xml::Document &document, const QString &procedure)
{
    InfoText info;
    // The labels are set even when the procedure is not found, so the skeleton text is coloured
    // too.
    info.labels = QStringLiteral(" Stored_Procedure: Notes: Description: Exceptions: ");
    const xml::Node node = dictionary::storedProcNode(document, procedure);
    if (!node) {
        info.text = QStringLiteral("Stored_Procedure: ") + newLine + QStringLiteral("Description: Exceptions:") + newLine;
        return info;
    }
    QString &text = info.text;
    appendAttribute(text, node, "name", QStringLiteral("Stored_Procedure: "), newLine + newLine);
    appendAttribute(text, node, "description", QStringLiteral("Description: "), newLine);
    // node.text() joins all text below the procedure's node, trimmed at both ends.
    text += newLine + QStringLiteral("Notes: ") + node.text() + newLine + newLine;
    text += QStringLiteral("Exceptions:") + newLine;
    const xml::Node list = dictionary::storedProcExceptionList(document, procedure);
    // A missing list is a null node whose firstChild is null too, so then no exception line is
    // written.
    for (xml::Node exception = list.firstChild(); exception; exception = exception.nextSibling()) {
        // An exception lacking its name or its description is skipped.
        const QString line = joinedAttributes(exception, {"name", "description"}, {QString(), QStringLiteral(": ")});
        if (!line.isEmpty())
            text += line + newLine;
    }
    return info;
}

InfoText parameterInfo(const xml::Document &document, const QString &procedure, const QString &parameter)
{
    InfoText info;
    // Written before the lookup, so a parameter missing from the dictionary still shows this line,
    // without labels.
    info.text = QStringLiteral("Parameter: ") + parameter + newLine + newLine;
    // The parameter's first character is replaced by '@' and the rest lowered: "pAuditAlias" is
    // looked up as "@auditalias".
    const QString key = QLatin1Char('@') + parameter.mid(1).toLower();
    const xml::Node node = dictionary::storedProcParamNode(document, procedure, key);
    if (!node)
        return info;
    info.labels = QStringLiteral(" Parameter: Description: Notes: Length: Datatype: Restrictions: ");
    const QString table = node.attribute(QStringLiteral("reftable"));
    const QString column = node.attribute(QStringLiteral("refcolumn"));
    // A reference to a table column takes precedence over the audit names, and only when both
    // reftable and refcolumn are non-empty.
    if (!table.isEmpty() && !column.isEmpty())
        info.text += procColumnDescription(document, table, column);
    else if (parameter.compare(QLatin1StringView("pAuditAlias"), Qt::CaseInsensitive) == 0)
        info.text += auditText(QStringLiteral("alias of user calling the stored procedure.  Used for audit "
                                              "trails.  TAVLO fills this in automatically."));
    else if (parameter.compare(QLatin1StringView("pAuditComponent"), Qt::CaseInsensitive) == 0)
        info.text += auditText(QStringLiteral("Component being used to call the stored procedure.  Used for "
                                              "audit trails.  TAVLO fills this in automatically."));
    else
        info.text += QStringLiteral("Description: ") + node.attribute(QStringLiteral("description")) + newLine
            + newLine + QStringLiteral("Notes: ") + node.text() + newLine + newLine;
    return info;
}

QString procColumnDescription(const xml::Document &document, const QString &strTableName,
                              const QString &strColumnName)
{
    const xml::Node node = dictionary::columnNode(dictionary::tableNode(document, strTableName), strColumnName);
    if (!node)
        return {};
    QString text;
    appendAttribute(text, node, "datatype", QStringLiteral("Datatype: "), newLine + newLine);
    appendAttribute(text, node, "length", QStringLiteral("Length: "), newLine + newLine);
    appendAttribute(text, node, "description", QStringLiteral("Description: "), newLine + newLine);
    const xml::Node restrictions = node.selectSingleNode(QStringLiteral("restrictions"));
    // Only the first child of restrictions supplies min and max; a missing restrictions node gives
    // a null child and no lines.
    if (const xml::Node range = restrictions.firstChild()) {
        appendAttribute(text, range, "min", QStringLiteral("Min: "), newLine);
        appendAttribute(text, range, "max", QStringLiteral("Max: "), newLine);
    }
    appendAttribute(text, node, "default", QStringLiteral("Default: "), newLine + newLine);
    if (const xml::Node notes = node.selectSingleNode(QStringLiteral("notes")))
        text += QStringLiteral("Notes: ") + notes.text() + newLine;
    const QString customType = node.attribute(QStringLiteral("customtype"));
    // The custom type's text follows after a blank line.
    if (!customType.isEmpty())
        text += newLine + QStringLiteral("Restrictions: ") + procCustomData(document, customType) + newLine;
    return text;
}

QString procCustomData(const xml::Document &document, const QString &strCustomType)
{
    if (strCustomType.isEmpty())
        return {};
    const xml::Node type = dictionary::customTypeNode(document, strCustomType);
    const xml::Node restrictions = dictionary::customTypeRestrictions(document, strCustomType);
    // Both the type and its restrictions must exist, otherwise even the description is left out.
    if (!type || !restrictions)
        return {};
    // Only the first restriction is read; its type is compared in lower case, and any other kind
    // leaves the restriction text empty, so the description and a blank line stand alone.
    const xml::Node restriction = restrictions.firstChild();
    const QString kind = restriction.attribute(QStringLiteral("type")).toLower();
    QString restrictionText;
    if (kind == QLatin1StringView("length")) {
        // Min 1 and max 10 give "min=1, max=10"; with either missing the text is empty.
        restrictionText = joinedAttributes(restriction, {"min", "max"}, {QStringLiteral("min="), QStringLiteral(", max=")});
    } else if (kind == QLatin1StringView("regex")) {
        restrictionText = joinedAttributes(restriction, {"description", "expression"},
                                           {QString(), newLine + QStringLiteral("regex=")});
    } else if (kind == QLatin1StringView("enumeration")) {
        restrictionText = QStringLiteral("Enumeration:") + newLine;
        // Each value becomes "value, description"; values lacking either attribute are skipped
        // while the Enumeration heading stays.
        for (xml::Node value = dictionary::customTypeFirstValue(document, strCustomType); value;
             value = value.nextSibling()) {
            const QString line = joinedAttributes(value, {"value", "description"}, {QString(), QStringLiteral(", ")});
            if (!line.isEmpty())
                restrictionText += line + newLine;
        }
    }
    return type.attribute(QStringLiteral("description")) + newLine + newLine + restrictionText;
}

} // namespace querytools
