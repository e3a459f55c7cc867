/*
 * Builds the standard procedure set by adding the configuration procedures and then the directory
 * procedures to one empty collection.
 */
#include "platform/db/demo/configurationprocedures.h"
#include "platform/db/demo/directoryprocedures.h"
#include "platform/db/demo/procedures.h"

namespace demo {

Procedures Procedures::standard()
{
    Procedures procedures;
    addConfigurationProcedures(procedures);
    addDirectoryProcedures(procedures);
    return procedures;
}

} // namespace demo
