/*
 * Builds the shipped content source, whose populate callback captures the options by value so they
 * outlive this call.
 */
#include "demoserver/contentsource.h"

#include "demoserver/content/populate.h"

namespace demo {

ContentSource standardContent(const QString &assetFolder, const ContentOptions &options)
{
    ContentSource source;
    source.assetFolder = assetFolder;
    source.version = contentVersion();
    // With large set and seed 7 this reads "large=1;seed=7".
    source.variant = QStringLiteral("large=%1;seed=%2").arg(options.large ? 1 : 0).arg(options.seed);
    source.populate = [options](sqlite3 *handle) { populate(handle, options); };
    return source;
}

ContentSource standardContent(const QString &assetFolder)
{
    return standardContent(assetFolder, ContentOptions{});
}

} // namespace demo
