#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace navigation {

class HoverGrid;
class JumpState;
class ObjectResolver;
class References;

// What the window does after the pointer entered another cell.
struct HoverUpdate {
    QString tooltip;    // the tooltip text for the data grid; empty hides it
    QStringList errors; // lookup errors not reported before: show each once
};

// Examines the data grid cell under the pointer: when its column refers to
// another table, the identifier in it is resolved to a describing text, which
// becomes the grid's tooltip and the caption of the Jump command.
class Hover final {
public:
    Hover(const References &references, ObjectResolver &resolver, JumpState &jump);
    Q_DISABLE_COPY_MOVE(Hover)

    // The pointer is over (row, column) of the grid, row 0 being the header
    // row. Nothing happens, and nothing is returned, while it stays in the cell
    // examined last.
    std::optional<HoverUpdate> gridData_MouseMove(int row, int column, const HoverGrid &grid,
                                                  bool showInTooltip);

    // The grid was reloaded: the next move examines its cell even when the
    // pointer has not left it.
    void forgetCell();
    // Errors reported so far may be reported again (a new database).
    void forgetReportedErrors() { reported_.clear(); }

private:
    QStringList unreported(const QStringList &errors);

    const References &references_;
    ObjectResolver &resolver_;
    JumpState &jump_;
    int lastRow_ = -1;
    int lastColumn_ = -1;
    QSet<QString> reported_;
};

// The Jump menu caption for a describing text: line breaks become two blanks.
QString jumpCaption(const QString &strObjectIDText);

} // namespace navigation
