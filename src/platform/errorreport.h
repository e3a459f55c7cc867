#pragma once

#include "platform/error.h"

#include <QString>

// The program reports a trapped error in one message box whose text names the
// error and where it happened. Every variant of that text is built here so the
// wording stays the same everywhere.
namespace platform {

// What the owner of the failing procedure is: a window or a module of shared routines.
enum class Owner { Form, Module };

// How the text begins: "Error " (the usual form), "(error):" or "(error) ".
enum class Lead { Error, ErrorColon, ErrorBlank };

// "Error " N " (" description ") in procedure " P " of Form " F — or " of Module " M,
// or with one of the "(error)" leads.
QString trappedErrorText(long number, const QString &description, const QString &procedure,
                         Owner owner, const QString &ownerName, Lead lead = Lead::Error);

// "Error in " tag ":" description; a few routines put a blank after the colon,
// which the separator allows.
QString errorInText(const QString &tag, const QString &description,
                    const QString &separator = QStringLiteral(":"));

// "Error in " routine " on frmDictionaryFetch:" description.
QString dictionaryFetchErrorText(const QString &routine, const QString &description);

} // namespace platform
