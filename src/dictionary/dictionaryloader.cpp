/*
 * Loads a dictionary XML file into a document after lower-casing all its text. It reports whether
 * the file was missing, loaded or failed to parse, and logs the position of a parse failure.
 */
#include "dictionary/dictionaryloader.h"

#include "platform/fs/files.h"
#include "platform/xml/document.h"

#include <QDir>
#include <QFileInfo>

namespace dictionary {

LoadResult loadDataDictionary(xml::Document &document, const QString &path,
                              const QString &programFolder)
{
    if (!fs::fileExists(path))
        return LoadResult::NoFile;
    // The whole text is lower-cased, attribute values included, so descriptions read from the
    // document also come out in lower case.
    const QString text = fs::readText(path).toLower();

    bool parsed = false;
    // The file name is compared case-insensitively. Only this file is parsed from a written copy;
    // every other file is parsed from memory.
    if (QFileInfo(path).fileName().compare(QLatin1StringView("OrviaMBXDB.xml"),
                                           Qt::CaseInsensitive) == 0) {
        const QString copy =
            QDir(programFolder).filePath(QStringLiteral("lowercasedictionary.xml"));
        fs::writeText(copy, text);
        parsed = document.loadFile(copy);
    } else {
        parsed = document.loadText(text);
    }
    if (parsed)
        return LoadResult::Loaded;
    // The user sees only the short message; where the file is wrong goes to the log.
    const xml::ParseError &error = document.parseError();
    qWarning("XML problem in %s at line %d, column %d: %s", qPrintable(QDir::toNativeSeparators(path)),
             error.line, error.column, qPrintable(error.reason));
    return LoadResult::ParseError;
}

QString xmlProblemMessage()
{
    return QStringLiteral("XML problem at startup");
}

} // namespace dictionary
