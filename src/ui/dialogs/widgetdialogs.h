#pragma once

#include "ui/dialogs/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace ui {

// The dialogs as modal Qt widgets over a parent window. A dialog without a
// title of its own carries the program's title.
class WidgetDialogs final : public Dialogs {
public:
    explicit WidgetDialogs(QWidget *parent = nullptr, QString programTitle = {});

    void setParent(QWidget *parent) { parent_ = parent; }

    void message(const QString &text, const QString &title = {}) override;
    bool questionYesNo(const QString &text, const QString &title = {}) override;
    bool questionOkCancel(const QString &text, const QString &title = {}) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title = {},
                                    const QString &defaultText = {}) override;
    std::optional<QString> openFile(const FileRequest &request) override;
    std::optional<QString> saveFile(const FileRequest &request) override;

private:
    QString titleOr(const QString &title) const;

    QPointer<QWidget> parent_;
    QString programTitle_;
};

} // namespace ui
