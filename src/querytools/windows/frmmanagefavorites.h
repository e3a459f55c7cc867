#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace registry {
class RegistryAPI;
}
namespace ui {
class Dialogs;
class SqlEditor;
}

namespace querytools {

class frmQueryBuilder;

// Deletes favorites and gives them new names, showing the chosen one's statement.
class frmManageFavorites final : public QDialog {
    Q_OBJECT

public:
    frmManageFavorites(frmQueryBuilder &queryWindow, ui::Dialogs &dialogs, registry::RegistryAPI &registry);

    void LoadQueryList();
    void listQueryNames_Click();
    void cmdDelete_Click();
    void cmdRename_Click();

private:
    // False, after telling the user and closing, when the selected favorite is gone.
    bool selectedStillExists(const QString &name);
    QString selectedName() const;

    frmQueryBuilder &queryWindow_;
    ui::Dialogs &dialogs_;
    registry::RegistryAPI &registry_;
    QListWidget *listQueryNames = nullptr;
    ui::SqlEditor *CodeMaxQueryFavorite = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdRename = nullptr;
    QPushButton *cmdExit = nullptr;
};

} // namespace querytools
