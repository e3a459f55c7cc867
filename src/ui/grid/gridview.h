#pragma once

#include <QTableView>

namespace ui {

// One of the two table views of a grid (the scrolling part, or the columns
// pinned at the left). It asks before an editor opens on a cell.
class GridView final : public QTableView {
    Q_OBJECT

public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;
    Q_DISABLE_COPY_MOVE(GridView)

    // Opens the editor on a cell as the program asks; false when refused.
    bool openEditor(const QModelIndex &index) { return edit(index, AllEditTriggers, nullptr); }

signals:
    void editRequested(int row, int col, bool &cancel);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
};

} // namespace ui
