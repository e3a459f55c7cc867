/*
 * Fills a demo SQLite database with its content inside one transaction, so a failure leaves none
 * of the content behind.
 */
#include "platform/db/demo/content/populate.h"

#include "platform/db/demo/content/activity.h"
#include "platform/db/demo/content/catalogue.h"
#include "platform/db/demo/content/configuration.h"
#include "platform/db/demo/content/handlers.h"
#include "platform/db/demo/content/infrastructure.h"
#include "platform/db/demo/content/inserter.h"
#include "platform/db/demo/content/lists.h"
#include "platform/db/demo/content/mailboxes.h"
#include "platform/db/demo/content/organisation.h"
#include "platform/db/demo/content/people.h"
#include "platform/db/demo/content/personal.h"
#include "platform/db/demo/content/world.h"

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
        // COMMIT sits inside the try, so if it fails the catch still rolls back.
        content::execute(handle, "COMMIT");
    } catch (...) {
        // The result of ROLLBACK is ignored, so the exception that is rethrown is always the
        // original one.
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace demo
