/*
 * Builds the fixed wordings of trapped-error messages by joining the parts in order, with no
 * escaping or trimming.
 */
#include "platform/errorreport.h"

namespace platform {

QString trappedErrorText(long number, const QString &description, const QString &procedure,
                         Owner owner, const QString &ownerName, Lead lead)
{
    QString text;
    switch (lead) {
    case Lead::Error:
        text = QStringLiteral("Error ");
        break;
    case Lead::ErrorColon:
        text = QStringLiteral("(error):");
        break;
    case Lead::ErrorBlank:
        text = QStringLiteral("(error) ");
        break;
    }
    // trappedErrorText(5, "Bad", "Load", Owner::Form, "frmMain") gives "Error 5 (Bad) in procedure
    // Load of Form frmMain".
    text += QString::number(number) + QStringLiteral(" (") + description
            + QStringLiteral(") in procedure ") + procedure
            + (owner == Owner::Form ? QStringLiteral(" of Form ") : QStringLiteral(" of Module "))
            + ownerName;
    return text;
}

QString errorInText(const QString &tag, const QString &description, const QString &separator)
{
    return QStringLiteral("Error in ") + tag + separator + description;
}

QString dictionaryFetchErrorText(const QString &routine, const QString &description)
{
    // With the default separator this gives "Error in Load on frmDictionaryFetch:" followed by the
    // description.
    return errorInText(routine + QStringLiteral(" on frmDictionaryFetch"), description);
}

} // namespace platform
