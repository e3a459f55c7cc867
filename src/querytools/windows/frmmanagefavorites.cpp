/*
 * Dialog over the query window for deleting and renaming saved query favorites. The list is read
 * from QueryFavorites on the registry. Choosing a name shows its statement, fetched through the
 * query window, in a read-only editor. Each action first calls selectedStillExists, which closes
 * the dialog if the favorite has vanished. Delete and rename end by reloading the list, which
 * selects the first name again.
 */
#include "querytools/windows/frmmanagefavorites.h"

#include "app/twips.h"
#include "platform/errorreport.h"
#include "querytools/queryfavorites.h"
#include "querytools/windows/frmquerybuilder.h"
#include "ui/anchor/taganchor.h"
#include "ui/dialogs/dialogs.h"
#include "ui/editor/sqleditor.h"

#include <QListWidget>
#include <QPushButton>

namespace querytools {

namespace {

// Used both as the object name and as the form name in error reports.
const QString windowName = QStringLiteral("frmManageFavorites");
constexpr double minimumWidthTwips = 10215;
constexpr double minimumHeightTwips = 1800;
constexpr int openingHeight = 360;

} // namespace

frmManageFavorites::frmManageFavorites(frmQueryBuilder &queryWindow, ui::Dialogs &dialogs,
                                       registry::RegistryAPI &registry)
    : QDialog(&queryWindow), queryWindow_(queryWindow), dialogs_(dialogs), registry_(registry)
{
    setObjectName(windowName);
    setWindowTitle(QStringLiteral("TAVLO - Manage query favorites"));
    // The minimum size is given in twips and converted at the dialog's logical DPI; the controls
    // are laid out for that size.
    const QSize minimum(app::twipsToPixels(minimumWidthTwips, logicalDpiX()),
                        app::twipsToPixels(minimumHeightTwips, logicalDpiY()));
    setMinimumSize(minimum);
    resize(minimum);
    constexpr int margin = 6;
    constexpr int buttonWidth = 90;
    constexpr int buttonHeight = 26;
    // The buttons sit in one row along the bottom margin; the list and editor end one margin above
    // it.
    const int buttonTop = minimum.height() - margin - buttonHeight;
    const int listWidth = 200;

    auto place = [](QWidget *control, const QString &name, QRect where, const QString &tag) {
        control->setObjectName(name);
        control->setGeometry(where);
        ui::TagAnchor::setTag(*control, tag);
    };
    listQueryNames = new QListWidget(this);
    place(listQueryNames, QStringLiteral("listQueryNames"),
          QRect(margin, margin, listWidth, buttonTop - 2 * margin), QStringLiteral("TTFT"));
    CodeMaxQueryFavorite = new ui::SqlEditor(this);
    CodeMaxQueryFavorite->setReadOnly(true);
    // The editor starts right of the list, at 2 × 6 + 200 = 212, and fills the width up to the
    // right margin.
    place(CodeMaxQueryFavorite, QStringLiteral("CodeMaxQueryFavorite"),
          QRect(2 * margin + listWidth, margin, minimum.width() - 3 * margin - listWidth, buttonTop - 2 * margin),
          QStringLiteral("TTTT"));
    cmdDelete = new QPushButton(tr("&Delete"), this);
    place(cmdDelete, QStringLiteral("cmdDelete"), QRect(margin, buttonTop, buttonWidth, buttonHeight),
          QStringLiteral("TFFT"));
    cmdRename = new QPushButton(tr("&Rename"), this);
    place(cmdRename, QStringLiteral("cmdRename"), QRect(2 * margin + buttonWidth, buttonTop, buttonWidth, buttonHeight),
          QStringLiteral("TFFT"));
    cmdExit = new QPushButton(tr("E&xit"), this);
    // Exit is placed against the right edge; Delete and Rename sit at the left.
    place(cmdExit, QStringLiteral("cmdExit"),
          QRect(minimum.width() - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight), QStringLiteral("FFTT"));
    (new ui::TagAnchor(*this))->doResize();
    // The height of 360 is bounded by the minimum size set above, so the dialog never opens
    // smaller than that.
    resize(minimum.width(), openingHeight);

    // The row number is not used; the handler reads the current item itself.
    connect(listQueryNames, &QListWidget::currentRowChanged, this, &frmManageFavorites::listQueryNames_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmManageFavorites::cmdDelete_Click);
    connect(cmdRename, &QPushButton::clicked, this, &frmManageFavorites::cmdRename_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    // A failure here is reported, but the list is still loaded after it.
    try {
        QueryFavorites(registry_).ensureKey();
    } catch (const platform::Error &error) {
        dialogs_.message(platform::trappedErrorText(error.number(), error.description(), QStringLiteral("Form_Load"),
                                                    platform::Owner::Form, windowName));
    }
    LoadQueryList();
}

QString frmManageFavorites::selectedName() const
{
    const QListWidgetItem *item = listQueryNames->currentItem();
    // No current item gives an empty name, which the handlers treat as nothing selected.
    return item ? item->text() : QString();
}

void frmManageFavorites::LoadQueryList()
{
    // Clearing and selecting row 0 would fire the row handler; it is blocked and called once by
    // hand instead.
    const QSignalBlocker quiet(listQueryNames);
    listQueryNames->clear();
    listQueryNames->addItems(QueryFavorites(registry_).names());
    if (listQueryNames->count() > 0) {
        listQueryNames->setCurrentRow(0);
        listQueryNames_Click();
    } else {
        CodeMaxQueryFavorite->clear();
    }
}

bool frmManageFavorites::selectedStillExists(const QString &name)
{
    // The query window is asked again on every use, so a favorite removed elsewhere is noticed
    // here.
    if (queryWindow_.bExistingFavorite(name, false))
        return true;
    // Hidden first, then the message, then the dialog is rejected; every caller returns at once on
    // false.
    hide();
    dialogs_.message(QStringLiteral("Could not find selected query in registry.  Exiting favorite manager."));
    reject();
    return false;
}

void frmManageFavorites::listQueryNames_Click()
{
    // Cleared first, so the editor stays empty when nothing is selected or the favorite is gone.
    CodeMaxQueryFavorite->clear();
    const QString name = selectedName();
    if (name.isEmpty() || !selectedStillExists(name))
        return;
    CodeMaxQueryFavorite->setText(queryWindow_.strGetFavorite(name, false));
}

void frmManageFavorites::cmdDelete_Click()
{
    const QString name = selectedName();
    if (name.isEmpty() || !selectedStillExists(name))
        return;
    if (!dialogs_.questionYesNo(QStringLiteral("Are you sure you want to delete the favorite: ") + name
                                + QStringLiteral("?")))
        return;
    // After the user confirms, this call with true is the only step taken; false gives the error
    // message and leaves the list as it was.
    if (!queryWindow_.bExistingFavorite(name, true)) {
        dialogs_.message(QStringLiteral("Error encountered removing favorite"));
        return;
    }
    LoadQueryList();
}

void frmManageFavorites::cmdRename_Click()
{
    const QString oldName = selectedName();
    if (oldName.isEmpty() || !selectedStillExists(oldName))
        return;
    const std::optional<QString> newName =
        dialogs_.inputBox(QStringLiteral("Enter new name for favorite"), QStringLiteral("New name for favorite"));
    // A dismissed box or an empty answer ends the rename without a message.
    if (!newName || newName->isEmpty())
        return;
    switch (QueryFavorites::checkName(*newName)) {
    case QueryFavorites::NameCheck::TooLong:
        dialogs_.message(QStringLiteral("Favorite names must be 80 characters or less."));
        return;
    case QueryFavorites::NameCheck::ForbiddenCharacter:
        dialogs_.message(QueryFavorites::forbiddenCharacterText());
        return;
    case QueryFavorites::NameCheck::Empty:
    // Empty cannot arrive here, since an empty answer has already returned above.
    case QueryFavorites::NameCheck::Valid:
        break;
    }
    QueryFavorites favorites(registry_);
    // A name already in use is refused before the user is asked to confirm.
    if (favorites.find(*newName)) {
        dialogs_.message(QStringLiteral("That name is already assigned to another favorite"));
        return;
    }
    if (!dialogs_.questionYesNo(QStringLiteral("Are you sure you want to rename the favorite: ") + oldName
                                + QStringLiteral("to: ") + *newName + QStringLiteral("?")))
        return;
    try {
        if (!favorites.rename(oldName, *newName))
            dialogs_.message(QStringLiteral("Error encountered removing favorite"));
    } catch (const platform::Error &error) {
        dialogs_.message(platform::trappedErrorText(error.number(), error.description(),
                                                    QStringLiteral("cmdRename_Click"), platform::Owner::Form,
                                                    windowName));
    }
    // Runs after a success, a false result or a caught error alike, and selects the first name
    // again.
    LoadQueryList();
}

} // namespace querytools
