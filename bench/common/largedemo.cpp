/*
 * Builds the large demo directory in the benchmark folder (KASKEL_BENCH_DIR, else the working
 * folder) from the demo assets and prepares it before returning the driver, and supplies a fixed
 * login for it.
 */
#include "largedemo.h"

#include "demoserver/content/populate.h"
#include "demoserver/contentsource.h"

#include <QDir>

std::unique_ptr<demo::DemoDriver> largeDemoDriver()
{
    const QDir folder(qEnvironmentVariable("KASKEL_BENCH_DIR", QDir::currentPath()));
    demo::ContentOptions content;
    content.large = true;
    auto driver = std::make_unique<demo::DemoDriver>(
        folder.filePath(QStringLiteral("demo-large")),
        demo::standardContent(QStringLiteral(KASKEL_ASSET_DIR "/demo"), content));
    driver->prepare();
    return driver;
}

app::LoginFields benchmarkLogin()
{
    return {QStringLiteral("demo"), QStringLiteral("20532"), QStringLiteral("informix"), QStringLiteral("demo")};
}
