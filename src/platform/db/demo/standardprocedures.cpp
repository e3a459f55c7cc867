#include "platform/db/demo/procedures.h"

namespace demo {

Procedures Procedures::standard()
{
    Procedures procedures;
    return procedures;
}

} // namespace demo
