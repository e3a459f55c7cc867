/*
 * Supplies the demo server's fixed list of login and password pairs, in order.
 */
#include "demoserver/accounts.h"

namespace demo {

std::vector<Account> accounts()
{
    return {{QStringLiteral("informix"), QStringLiteral("demo")},
            {QStringLiteral("vantra"), QStringLiteral("Vantra2009")}};
}

} // namespace demo
