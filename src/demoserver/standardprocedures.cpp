/*
 * Builds the standard procedure set: it starts from an empty Procedures, adds the configuration
 * procedures and then the directory procedures.
 */
#include "demoserver/configurationprocedures.h"
#include "demoserver/directoryprocedures.h"
#include "demoserver/procedures.h"

namespace demo {

Procedures Procedures::standard()
{
    Procedures procedures;
    addConfigurationProcedures(procedures);
    addDirectoryProcedures(procedures);
    return procedures;
}

} // namespace demo
