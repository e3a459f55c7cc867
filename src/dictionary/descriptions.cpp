/*
 * Builds the texts of the table and column info boxes from the dictionary XML, each paired with a
 * label list for colouring. Lookup helpers find the table, view, column and custom type nodes. The
 * local append helpers add a line only when its attribute or element exists, so gaps never produce
 * errors. tableInformation also hands back the table or view node, which strFetchColumnDescription
 * later takes as `currentTable`.
 */
#include "dictionary/descriptions.h"

#include "dictionary/lookup.h"

namespace dictionary {

namespace {

const QString newLine = QStringLiteral("\r\n");

// Appends prefix, the attribute and suffix as one line, or nothing when the
// element or the attribute is missing.
void appendAttribute(QString &text, const xml::Node &node, const char *attribute,
                     const QString &prefix, const QString &suffix = newLine)
{
    const QString name = QLatin1StringView(attribute);
    if (node.hasAttribute(name))
        text += prefix + node.attribute(name) + suffix;
}

void appendNotes(QString &text, const xml::Node &node, const QString &suffix)
{
    const xml::Node notes = node.selectSingleNode(QStringLiteral("notes"));
    // Notes always start on a new line after whatever came before, so in a summary they come on
    // the line below the description.
    if (notes)
        text += newLine + QStringLiteral("Notes: ") + notes.text() + suffix;
}

// Only the exact value "1" marks an element.
void appendMarkers(QString &text, const xml::Node &node)
{
    const auto marked = [&](const char *attribute) {
        return node.attribute(QLatin1StringView(attribute)) == QLatin1StringView("1");
    };
    if (marked("deprecated"))
        text += QStringLiteral("Deprecated - no longer used.") + newLine;
    if (marked("obsolete"))
        text += QStringLiteral("Obsolete - no longer used.") + newLine;
    if (marked("private"))
        text += QStringLiteral("Private - table or view is internal only and can change "
                               "without notice.")
            + newLine;
}

// Description and notes: the first half of the description line is written
// even without an element, the notes text is not followed by a line break.
void appendSummary(QString &text, const xml::Node &node)
{
    text += QStringLiteral("Description: ");
    appendAttribute(text, node, "description", {});
    appendNotes(text, node, {});
}

// The restriction element's attributes, or empty when one of them is missing.
QString restrictionText(const xml::Node &restriction, std::initializer_list<const char *> names,
                        std::initializer_list<QString> prefixes)
{
    QString text;
    // `prefixes` is walked in step with `names`, so both lists must have the same length. The
    // first missing attribute discards everything built so far.
    auto prefix = prefixes.begin();
    for (const char *name : names) {
        if (!restriction.hasAttribute(QLatin1StringView(name)))
            return {};
        text += *prefix++ + restriction.attribute(QLatin1StringView(name));
    }
    return text;
}

} // namespace

TableInformation tableInformation(const xml::Document &document, const QString &name,
                                  bool viewMode)
{
    TableInformation information;
    QString &text = information.description.text;
    // The header word follows viewMode, while the branch below follows isViewName(name), so the
    // two can differ.
    text = (viewMode ? QStringLiteral("View: ") : QStringLiteral("Table: ")) + name + newLine
        + newLine;

    if (isViewName(name)) {
        information.node = viewNode(document, name);
        const xml::Node &view = information.node;
        appendSummary(text, view);
        appendMarkers(text, view);
        // A view that names a reftable gets that table's description and notes under a separate
        // heading; the table's markers are not added.
        const QString reference = view.attribute(QStringLiteral("reftable"));
        if (!reference.isEmpty()) {
            text += newLine + newLine + QStringLiteral("**Table_Reference_info:") + newLine + newLine;
            appendSummary(text, tableNode(document, reference));
        }
        information.description.labels =
            QStringLiteral(" View: Notes: Description: **Table_Reference_info: ");
    } else {
        information.node = tableNode(document, name);
        appendSummary(text, information.node);
        appendMarkers(text, information.node);
        information.description.labels =
            QStringLiteral(" Table: Notes: Description: **Reference_info:");
    }
    return information;
}

Description strFetchColumnDescription(const xml::Document &document,
                                      const xml::Node &currentTable, const QString &column)
{
    Description description;
    QString &text = description.text;
    text = QStringLiteral("Column: ") + column + newLine + newLine;
    description.labels = QStringLiteral(
        " Column: Datatype: Length: Description: Notes: Restrictions: Enumeration: ");

    // Without a column node only the header is returned, and the labels stay set.
    xml::Node node = columnNode(currentTable, column);
    if (!node)
        return description;

    const QString reference = node.attribute(QStringLiteral("tablecolumnref"));
    // A column may point to another table's column as "table.column", split at the first dot:
    // "orders.id" reads column id of table orders.
    if (!reference.isEmpty()) {
        const qsizetype dot = reference.indexOf(QLatin1Char('.'));
        if (dot < 0) {
            // A reference without a dot clears the labels, so the header is shown uncoloured.
            description.labels.clear();
            return description;
        }
        node = columnNode(tableNode(document, reference.left(dot)), reference.mid(dot + 1));
        if (!node)
            return description;
    }

    // From here the node may be the referenced column, so these lines come from it while the
    // header keeps the listed column name.
    appendAttribute(text, node, "name", QStringLiteral("Column: "));
    appendAttribute(text, node, "datatype", QStringLiteral("Datatype: "));
    appendAttribute(text, node, "length", QStringLiteral("Length: "));
    const xml::Node restrictions = node.selectSingleNode(QStringLiteral("restrictions"));
    // Only the first child of the restrictions element is read for min and max.
    if (const xml::Node range = restrictions.firstChild()) {
        appendAttribute(text, range, "min", QStringLiteral("Min: "));
        appendAttribute(text, range, "max", QStringLiteral("Max: "));
    }
    appendAttribute(text, node, "description", QStringLiteral("Description: "));
    appendNotes(text, node, newLine);
    const QString defaultValue = node.attribute(QStringLiteral("default"));
    if (!defaultValue.isEmpty())
        text += QStringLiteral("Default value=") + defaultValue + newLine;
    const QString customType = node.attribute(QStringLiteral("customtype"));
    // strFetchCustomData may return empty, which leaves the Restrictions heading with nothing
    // after it.
    if (!customType.isEmpty())
        text += newLine + QStringLiteral("Restrictions: ") + strFetchCustomData(document, customType)
            + newLine;
    appendMarkers(text, node);
    return description;
}

QString strFetchCustomData(const xml::Document &document, const QString &strCustomType)
{
    if (strCustomType.isEmpty())
        return {};
    const xml::Node type = customTypeNode(document, strCustomType);
    if (!type)
        return {};
    const QString description = type.attribute(QStringLiteral("description"));
    const xml::Node restrictions = customTypeRestrictions(document, strCustomType);
    if (!restrictions)
        return {};

    const xml::Node restriction = restrictions.firstChild();
    // The kind is matched case-insensitively. An unrecognised kind leaves only the description and
    // the blank line.
    const QString kind = restriction.attribute(QStringLiteral("type")).toLower();
    QString text;
    if (kind == QLatin1StringView("length") || kind == QLatin1StringView("integer")) {
        text = restrictionText(restriction, {"min", "max"},
                               {QStringLiteral("min="), QStringLiteral(", max=")});
    } else if (kind == QLatin1StringView("regex")) {
        // For a regex the description comes first with no prefix and the expression goes on its
        // own line: "digits" and "[0-9]+" give "digits", CR LF, "regex=[0-9]+".
        text = restrictionText(restriction, {"description", "expression"},
                               {QString(), newLine + QStringLiteral("regex=")});
    } else if (kind == QLatin1StringView("enumeration")) {
        // Values run from customTypeFirstValue through its following siblings. A value lacking any
        // of value, name or description is skipped.
        xml::Node value = customTypeFirstValue(document, strCustomType);
        if (!value)
            return {};
        text = QStringLiteral("Enumeration:") + newLine;
        for (; value; value = value.nextSibling()) {
            const QString line = restrictionText(
                value, {"value", "name", "description"},
                {QString(), QStringLiteral(", "), QStringLiteral(", ")});
            if (!line.isEmpty())
                text += line + newLine;
        }
    }
    // Whatever the kind, the type's description leads, followed by a blank line. For min 1 and max
    // 10 the restriction line reads "min=1, max=10".
    return description + newLine + newLine + text;
}

} // namespace dictionary
