/*
 * Implements the Dialogs interface with Qt's modal widgets: QMessageBox for messages and
 * questions, QInputDialog for text and QFileDialog for paths. Each public method runs the
 * beforeShowing hook first. An empty title is replaced by the program title, or by the application
 * display name when that is empty too. Cancelled dialogs come back as nullopt, and an empty path
 * from a file dialog counts as cancelled.
 */
#include "ui/dialogs/widgetdialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace ui {

namespace {

// A box without an icon. exec returns the clicked standard button, which is cast back to the
// button type for comparison.
QMessageBox::StandardButton ask(QWidget *parent, const QString &text, const QString &title,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Joins the folder and the proposed name; for example, "/home/u" and "x.csv" give "/home/u/x.csv".
// Without a folder, the proposed name stands alone.
QString startPath(const FileRequest &request)
{
    if (request.folder.isEmpty())
        return request.proposedName;
    return QDir(request.folder).filePath(request.proposedName);
}

// QFileDialog returns an empty string on cancel, so an empty path becomes nullopt.
std::optional<QString> chosen(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

} // namespace

WidgetDialogs::WidgetDialogs(QWidget *parent, QString programTitle)
    : parent_(parent), programTitle_(std::move(programTitle))
{
}

QString WidgetDialogs::titleOr(const QString &title) const
{
    if (!title.isEmpty())
        return title;
    return programTitle_.isEmpty() ? QGuiApplication::applicationDisplayName() : programTitle_;
}

void WidgetDialogs::message(const QString &text, const QString &title)
{
    beforeShowing();
    ask(parent_, text, titleOr(title), QMessageBox::Ok, QMessageBox::Ok);
}

bool WidgetDialogs::questionYesNo(const QString &text, const QString &title)
{
    beforeShowing();
    return ask(parent_, text, titleOr(title), QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool WidgetDialogs::questionOkCancel(const QString &text, const QString &title)
{
    beforeShowing();
    return ask(parent_, text, titleOr(title), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
           == QMessageBox::Ok;
}

std::optional<QString> WidgetDialogs::inputBox(const QString &prompt, const QString &title,
                                               const QString &defaultText)
{
    beforeShowing();
    bool accepted = false;
    const QString text = QInputDialog::getText(parent_, titleOr(title), prompt, QLineEdit::Normal,
                                               defaultText, &accepted);
    // An accepted but empty entry returns an empty string, which is different from a cancel.
    if (!accepted)
        return std::nullopt;
    return text;
}

std::optional<QString> WidgetDialogs::openFile(const FileRequest &request)
{
    beforeShowing();
    return chosen(QFileDialog::getOpenFileName(parent_, titleOr(request.title), startPath(request),
                                               request.filter));
}

std::optional<QString> WidgetDialogs::saveFile(const FileRequest &request)
{
    beforeShowing();
    QFileDialog::Options options;
    // Qt's own overwrite prompt is turned off unless it was asked for, so the caller's question is
    // not asked twice.
    if (!request.confirmOverwrite)
        options |= QFileDialog::DontConfirmOverwrite;
    return chosen(QFileDialog::getSaveFileName(parent_, titleOr(request.title), startPath(request),
                                               request.filter, nullptr, options));
}

} // namespace ui
