/*
 * Builds the whole demo content in one SQLite transaction. A single World carries the handle, the
 * size flag, the seeded random source and the ids each area records, and the area functions fill
 * it in a fixed order before the commit. Any exception rolls the transaction back and is rethrown.
 */
#include "demoserver/content/populate.h"

#include "demoserver/content/activity.h"
#include "demoserver/content/catalogue.h"
#include "demoserver/content/configuration.h"
#include "demoserver/content/handlers.h"
#include "demoserver/content/infrastructure.h"
#include "demoserver/content/inserter.h"
#include "demoserver/content/lists.h"
#include "demoserver/content/mailboxes.h"
#include "demoserver/content/organisation.h"
#include "demoserver/content/people.h"
#include "demoserver/content/personal.h"
#include "demoserver/content/world.h"

#include <sqlite3.h>

namespace demo {

int contentVersion()
{
    return 2;
}

void populate(sqlite3 *handle, const ContentOptions &options)
{
    content::execute(handle, "BEGIN");
    try {
        // Each area refers to what the areas before it created.
        content::World world(handle, options.large, options.seed);
        content::addCatalogue(world);
        content::addOrganisation(world);
        content::addInfrastructure(world);
        content::addPeople(world);
        content::addHandlers(world);
        content::addLists(world);
        content::addPersonal(world);
        content::addConfiguration(world);
        content::addMailboxes(world);
        content::addActivity(world);
        content::execute(handle, "COMMIT");
    } catch (...) {
        // Its result is ignored, so the exception that stopped the work is the one that
        // propagates.
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace demo
