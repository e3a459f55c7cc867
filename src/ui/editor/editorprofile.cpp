/*
 * Reads and writes one editor's zoom, tab width and command key bindings as three values under a
 * machine-wide registry key. load() applies only values that parse and are in range, and leaves
 * every other setting as the editor has it. save() writes all three from the editor's current
 * state. Both swallow platform::Error, so a failing store can leave settings half applied or half
 * written.
 */
#include "ui/editor/editorprofile.h"

#include "platform/error.h"
#include "platform/registry/registryapi.h"
#include "ui/editor/sqleditor.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QHash>

namespace ui {

using registry::RootKey;
using registry::ValueType;

namespace {

const QString zoomValue = QStringLiteral("Zoom");
const QString tabWidthValue = QStringLiteral("TabWidth");
// "command=key" pairs joined by ";", one value for every binding.
const QString keysValue = QStringLiteral("KeyBindings");

} // namespace

void EditorProfile::load(SqlEditor &editor) const
{
    try {
        if (!registry_.KeyExists(RootKey::LocalMachine, key_))
            return;
        auto number = [&](const QString &name) {
            return registry_.GetKeyValue(RootKey::LocalMachine, key_, name, ValueType::Number, QVariant());
        };
        // Any integer zoom is applied, negative ones included; a tab width of zero or less is
        // skipped.
        if (const QVariant zoom = number(zoomValue); zoom.isValid())
            editor.zoomTo(zoom.toInt());
        if (const QVariant width = number(tabWidthValue); width.isValid() && width.toInt() > 0)
            editor.setTabWidth(width.toInt());
        QHash<int, int> keys;
        const QString bindings =
            registry_.GetKeyValue(RootKey::LocalMachine, key_, keysValue, ValueType::String, QString()).toString();
        // A pair is kept only when it splits into exactly two integers and its key is 0 or one
        // QsciCommand accepts: for "2300=0;x;2301=81=1" only 2300 survives. A command listed twice
        // takes its last key, since QHash::insert replaces.
        for (const QString &pair : bindings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split(QLatin1Char('='));
            bool commandOk = false;
            bool keyOk = false;
            const int command = parts.value(0).toInt(&commandOk);
            const int key = parts.value(1).toInt(&keyOk);
            if (parts.size() == 2 && commandOk && keyOk && (key == 0 || QsciCommand::validKey(key)))
                keys.insert(command, key);
        }
        // Only commands named in the value change; the rest keep their current keys.
        for (QsciCommand *command : editor.standardCommands()->commands()) {
            if (const auto found = keys.constFind(int(command->command())); found != keys.constEnd())
                command->setKey(*found);
        }
    } catch (const platform::Error &) {
        // An unreadable profile leaves the editor's defaults.
    }
}

void EditorProfile::save(const SqlEditor &editor)
{
    try {
        // A throw from any of these calls stops the sequence, so the values written before it
        // stay.
        registry_.CreateKey(RootKey::LocalMachine, key_);
        registry_.SetKeyValue(RootKey::LocalMachine, key_, zoomValue, ValueType::Number,
                              int(editor.SendScintilla(QsciScintillaBase::SCI_GETZOOM)));
        registry_.SetKeyValue(RootKey::LocalMachine, key_, tabWidthValue, ValueType::Number, editor.tabWidth());
        QStringList bindings;
        for (QsciCommand *command : editor.standardCommands()->commands())
            bindings << QStringLiteral("%1=%2").arg(int(command->command())).arg(command->key());
        registry_.SetKeyValue(RootKey::LocalMachine, key_, keysValue, ValueType::String,
                              bindings.join(QLatin1Char(';')));
    } catch (const platform::Error &) {
        // Not being able to keep the profile costs the user nothing else.
    }
}

} // namespace ui
