#pragma once

#include <QString>
#include <QStringList>

namespace xml {
class Document;
}

namespace navigation {

// Which table or view the identifiers in a column refer to, decided from the
// dictionary's links, a fixed table of well-known column names, and the rule
// that a column named "ObjectID" refers to its own table.
class References final {
public:
    explicit References(const xml::Document &xmlDictionary) : xmlDictionary_(xmlDictionary) {}
    Q_DISABLE_COPY_MOVE(References)

    // The table or view the column's identifiers refer to; empty when nothing is
    // known. Trapped errors (a link without a target table) are appended to
    // `errors` when given, worded as the program reports them.
    QString strExternalReference(QString strSourceTable, QString strSourceColumn,
                                 QStringList *errors = nullptr) const;

    // Replaces a view column by the table and column it shows when the
    // dictionary knows them; otherwise leaves both unchanged and gives false.
    bool bFetchViewReferenceTableAndColumn(QString &strViewTable, QString &strViewColumn) const;

    // The two columns whose targets only the hover and the object view know,
    // for when strExternalReference gives nothing; empty for any other column.
    static QString fallbackReference(const QString &column);

    // strExternalReference, then the fallback.
    QString referenceOf(const QString &table, const QString &column,
                        QStringList *errors = nullptr) const;

private:
    const xml::Document &xmlDictionary_;
};

} // namespace navigation
