#pragma once

#include <QString>

namespace xml {
class Document;
}

namespace dictionary {

enum class LoadResult {
    NoFile,     // nothing at the path: the document keeps what it held
    Loaded,
    ParseError, // the caller shows xmlProblemMessage(); lookups find nothing
};

// Reads the dictionary file at `path` into `document`, lower-casing its whole
// text first so that lookups by lower-cased names find mixed-case files. The
// mailbox store dictionary goes through "lowercasedictionary.xml" in the
// program folder, which is rewritten each time. A file that cannot be read, or
// an intermediate file that cannot be written, throws platform::Error.
LoadResult loadDataDictionary(xml::Document &document, const QString &path,
                              const QString &programFolder);

QString xmlProblemMessage();

} // namespace dictionary
