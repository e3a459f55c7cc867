#pragma once

#include "platform/xml/document.h"

#include <QTemporaryDir>

// A small dictionary written in mixed case, as real files are, and loaded the
// way the program loads one.
class SampleDictionary final {
public:
    SampleDictionary();
    Q_DISABLE_COPY_MOVE(SampleDictionary)

    bool isLoaded() const { return loaded_; }
    const xml::Document &document() const { return document_; }

    // The file's text as written to disk.
    static QString text();

private:
    QTemporaryDir folder_;
    xml::Document document_;
    bool loaded_ = false;
};
