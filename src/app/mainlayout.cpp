/*
 * Computes the main window's control rectangles in twips from its inner size and splitter
 * position. The splitter is clamped first, so every later rectangle depends on that one value.
 */
#include "app/mainlayout.h"

#include <algorithm>

namespace app {

namespace {

constexpr int margin = 60;
constexpr int tablesWidth = 3600;
constexpr int columnsWidth = 3000;
constexpr int tabHeaderHeight = 360;

} // namespace

int splitterTopForHeight(int splitterTop, int innerHeight)
{
    // The 2000 floor is applied last, so it wins on short windows: height 3000 and top 2500 give
    // min(2500, 1500) = 1500, then 2000.
    return std::max(std::min(splitterTop, innerHeight - 1500), 2000);
}

int splitterTopAfterDrag(int splitterTop, int offset, int windowHeight)
{
    int top = std::max(splitterTop + offset, 1215);
    // The bottom limit is checked after the top floor, so it wins: height 2500, top 1000 and
    // offset 0 give 1215, then 2500 - 1560 = 940.
    if (windowHeight - top < 1560)
        top = windowHeight - 1560;
    return top;
}

MainLayout layoutMainWindow(int innerWidth, int innerHeight, int splitterTop)
{
    MainLayout layout;
    const int split = splitterTopForHeight(splitterTop, innerHeight);
    layout.splitterTop = split;

    // Both lists end 400 above the splitter, leaving room for the strip with the row controls.
    const int panesBottom = split - 400;
    layout.gridTables = {margin, margin, tablesWidth, panesBottom - margin};
    layout.gridColumns = {layout.gridTables.right() + margin, margin, columnsWidth,
                          panesBottom - margin};
    const int tabLeft = layout.gridColumns.right() + margin;
    // Example at width 12285: tabLeft is 60 + 3600 + 60 + 3000 + 60 = 6780, and the tab is 12285 -
    // 140 - 6780 = 5365 wide.
    layout.tabInfo = {tabLeft, margin, std::max(innerWidth - 140 - tabLeft, 0), split - margin};

    // Inside the tab control.
    const TwipRect &tab = layout.tabInfo;
    const int innerTextWidth = std::max(tab.width - 90, 0);
    layout.infoText = {45, tabHeaderHeight, innerTextWidth, std::max(tab.height - 400, 0)};
    layout.clauseLabel = {45, tabHeaderHeight + 20, 1500, 240};
    layout.clauseText = {45, tabHeaderHeight + 280, innerTextWidth,
                         std::max(tab.height - 400 - 1200, 0)};
    layout.stickyCheck = {45, tab.height - 827, innerTextWidth, 300};
    layout.applyButton = {45, tab.height - 456, 1000, 360};
    layout.clearButton = {1125, tab.height - 456, 1000, 360};

    // The strip between the panes and the splitter.
    layout.cmdBack = {margin, split - 320, 1000, 300};
    layout.lblRows = {1120, split - 260, 1380, 240};
    layout.txtRows = {2560, split - 300, 700, 285};
    layout.lblMaxRowsWarning = {3340, layout.txtRows.top + 40, 3360, 240};

    layout.imgSplitter = {0, split, innerWidth, splitterThickness};
    const int dataTop = split + splitterThickness;
    // The data grid fills from under the splitter to 50 above the bottom; the max with 0 keeps
    // sizes from going negative in a small window.
    layout.gridData = {70, dataTop, std::max(innerWidth - 140, 0),
                       std::max(innerHeight - 50 - dataTop, 0)};
    return layout;
}

} // namespace app
