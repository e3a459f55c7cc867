#include "ui/grid/gridview.h"

#include <QHeaderView>

namespace ui {

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setMouseTracking(true);
    verticalHeader()->hide();
    // Uniform row heights keep a million rows cheap to lay out.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setMinimumSectionSize(0);
}

GridView::~GridView() = default;

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Fixed cells are headers: the keyboard does not stop on them.
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (next.isValid() && !(model()->flags(next) & Qt::ItemIsSelectable))
        return currentIndex();
    return next;
}

bool GridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // A check box cell only toggles (asked about by the model); it never opens
    // a text editor.
    if (index.isValid() && (model()->flags(index) & Qt::ItemIsUserCheckable))
        return QTableView::edit(index, NoEditTriggers, event);
    const bool opensEditor = trigger == AllEditTriggers || (editTriggers() & trigger) != 0;
    if (opensEditor && index.isValid() && state() != EditingState &&
        (model()->flags(index) & Qt::ItemIsEditable)) {
        bool cancel = false;
        emit editRequested(index.row(), index.column(), cancel);
        if (cancel)
            return false;
    }
    return QTableView::edit(index, trigger, event);
}

} // namespace ui
