#pragma once

#include <QString>

namespace registry {
class RegistryAPI;
}

namespace ui {

class SqlEditor;

// An editor's own settings in the machine-wide store: zoom, tab width and the
// keys bound to its commands. Failures of the store are ignored: an editor
// without its profile still works.
class EditorProfile final {
public:
    EditorProfile(registry::RegistryAPI &registry, QString key) : registry_(registry), key_(std::move(key)) {}

    // Leaves the editor as it is when the key does not exist.
    void load(SqlEditor &editor) const;
    // Creates the key when missing.
    void save(const SqlEditor &editor);

private:
    registry::RegistryAPI &registry_;
    QString key_;
};

} // namespace ui
