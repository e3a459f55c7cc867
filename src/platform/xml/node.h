#pragma once

#include <QString>

#include <pugixml.hpp>

namespace xml {

// A light handle on a node of a Document: cheap to copy, null when a lookup
// found nothing, valid while its document lives and is not reloaded. Every
// accessor of a null handle gives an empty or null result.
class Node final {
public:
    Node() = default;
    explicit Node(pugi::xml_node node) : node_(node) {}

    bool isNull() const { return !node_; }
    explicit operator bool() const { return bool(node_); }

    // The element name; "#text" and "#cdata-section" for text nodes.
    QString name() const;
    // The attribute's text, empty when the attribute is missing.
    QString attribute(const QString &attributeName) const;
    bool hasAttribute(const QString &attributeName) const;
    // All text below the node, joined in document order, without leading and
    // trailing white space.
    QString text() const;

    Node firstChild() const { return Node(node_.first_child()); }
    Node nextSibling() const { return Node(node_.next_sibling()); }
    Node parent() const { return Node(node_.parent()); }

    // The first node that the XPath 1.0 location path selects, relative to this
    // node; null when none does or when the path is not a valid expression.
    Node selectSingleNode(const QString &path) const;

    friend bool operator==(const Node &left, const Node &right) { return left.node_ == right.node_; }

private:
    pugi::xml_node node_;
};

} // namespace xml
