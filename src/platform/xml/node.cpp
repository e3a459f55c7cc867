/*
 * Wraps a pugixml node in a handle that speaks QString: names, attribute values and text come back
 * decoded from UTF-8, and Qt strings go in as UTF-8. Text and CDATA nodes get DOM-style names,
 * text() gathers the text of all descendants through a tree walker, and an invalid XPath
 * expression yields a null handle instead of an exception.
 */
#include "platform/xml/node.h"

namespace xml {

namespace {

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text);
}

// Collects the text of every text and CDATA node below a node.
class TextCollector final : public pugi::xml_tree_walker {
public:
    // Called by traverse once for each descendant, not for the starting node itself; returning
    // true lets the walk run to the end.
    bool for_each(pugi::xml_node &node) override
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text.append(node.value());
        return true;
    }

    QByteArray text;
};

} // namespace

QString Node::name() const
{
    switch (node_.type()) {
    case pugi::node_pcdata:
        return QStringLiteral("#text");
    case pugi::node_cdata:
        return QStringLiteral("#cdata-section");
    default:
        return fromUtf8(node_.name());
    }
}

QString Node::attribute(const QString &attributeName) const
{
    return fromUtf8(node_.attribute(attributeName.toUtf8().constData()).value());
}

bool Node::hasAttribute(const QString &attributeName) const
{
    return bool(node_.attribute(attributeName.toUtf8().constData()));
}

QString Node::text() const
{
    if (!node_)
        return {};
    if (node_.type() == pugi::node_pcdata || node_.type() == pugi::node_cdata)
        return fromUtf8(node_.value()).trimmed();
    TextCollector collector;
    // traverse is a non-const pugixml member, so the walk runs on a copy of the handle, which
    // points at the same node.
    pugi::xml_node copy = node_;
    copy.traverse(collector);
    return QString::fromUtf8(collector.text).trimmed();
}

Node Node::selectSingleNode(const QString &path) const
{
    if (!node_)
        return {};
    try {
        return Node(node_.select_node(path.toUtf8().constData()).node());
    } catch (const pugi::xpath_exception &) {
        // A path that is no valid expression finds nothing, as a missing node would.
        return {};
    }
}

} // namespace xml
