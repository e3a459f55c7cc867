#pragma once

namespace app {

// A control's place in the main window, in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipRect &) const = default;
};

// Where every control of the main window goes for a given inner size. The
// controls inside the information tabs are placed relative to the tab control.
struct MainLayout {
    int splitterTop = 0;
    TwipRect gridTables;
    TwipRect gridColumns;
    TwipRect tabInfo;
    TwipRect infoText;    // txtTableInfo, txtColumnInfo
    TwipRect clauseLabel; // "WHERE:", "ORDER BY:"
    TwipRect clauseText;  // txtWhere, txtOrderBy
    TwipRect stickyCheck; // chkStickWhere, chkStickOrderBy
    TwipRect applyButton; // cmdApply, cmdApplyOrderBy
    TwipRect clearButton; // cmdClear, cmdClearOrderby
    TwipRect cmdBack;
    TwipRect lblRows;
    TwipRect txtRows;
    TwipRect lblMaxRowsWarning;
    TwipRect imgSplitter;
    TwipRect gridData;
};

inline constexpr int mainMinimumWidth = 12285;
inline constexpr int mainMinimumHeight = 4500;
inline constexpr int splitterThickness = 60;

// The splitter as a resize leaves it: at most 1500 above the bottom edge and at
// least 2000 from the top.
int splitterTopForHeight(int splitterTop, int innerHeight);

// The splitter top after the pointer moved `offset` twips while dragging it: never
// above 1215, never closer than 1560 to the bottom edge.
int splitterTopAfterDrag(int splitterTop, int offset, int windowHeight);

MainLayout layoutMainWindow(int innerWidth, int innerHeight, int splitterTop);

} // namespace app
