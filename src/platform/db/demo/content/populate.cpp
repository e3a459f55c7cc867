#include "platform/db/demo/content/populate.h"

namespace demo {

int contentVersion()
{
    return 1;
}

void populate(sqlite3 *, const ContentOptions &)
{
}

} // namespace demo
