/*
 * Creates the main window's controls and returns their pointers in one MainControls value. That
 * covers the three grids, the info tab widget with two read-only text pages and two clause pages,
 * the row counter, the warning label, the splitter bar, the status bar and two timers. Every
 * widget gets a parent at creation, so Qt owns and deletes them and the struct only borrows them.
 * Each object is named so that the rest of the program can find it by that name.
 */
#include "app/windows/maincontrols.h"

#include "app/windows/splitterbar.h"
#include "ui/grid/grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace app {

namespace {

// Returns the same pointer with its static type kept, so creating, naming and assigning a control
// fit in one expression.
template <typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The timer belongs to the owner and gets its interval in milliseconds, but it is not started;
// whoever uses it must call start.
QTimer *timer(QWidget &owner, const char *name, int interval)
{
    auto *created = named(new QTimer(&owner), name);
    created->setInterval(interval);
    return created;
}

// One clause tab: its label, box, sticky check box and the two buttons.
QWidget *clausePage(QTabWidget *tabs, const char *pageName, QLabel *&label, const QString &caption,
                    QPlainTextEdit *&text, const char *textName, QCheckBox *&sticky,
                    const char *stickyName, const QString &stickyCaption, QPushButton *&apply,
                    const char *applyName, QPushButton *&clear, const char *clearName)
{
    // The widgets come back through the reference parameters. The label is left unnamed here, and
    // the Apply button starts disabled.
    auto *page = named(new QWidget(tabs), pageName);
    label = new QLabel(caption, page);
    text = named(new QPlainTextEdit(page), textName);
    sticky = named(new QCheckBox(stickyCaption, page), stickyName);
    apply = named(new QPushButton(QStringLiteral("Apply"), page), applyName);
    apply->setEnabled(false);
    clear = named(new QPushButton(QStringLiteral("Clear"), page), clearName);
    return page;
}

} // namespace

MainControls MainControls::build(QWidget &owner, QWidget &area)
{
    MainControls c;
    c.gridTables = named(new ui::Grid(&area), "gridTables");
    c.gridColumns = named(new ui::Grid(&area), "gridColumns");
    c.gridData = named(new ui::Grid(&area), "gridData");

    c.tabInfo = named(new QTabWidget(&area), "tabInfo");
    auto *tablePage = named(new QWidget(c.tabInfo), "tabTableInfo");
    auto *columnPage = named(new QWidget(c.tabInfo), "tabColumnInfo");
    c.txtTableInfo = named(new QTextEdit(tablePage), "txtTableInfo");
    c.txtColumnInfo = named(new QTextEdit(columnPage), "txtColumnInfo");
    for (QTextEdit *info : {c.txtTableInfo, c.txtColumnInfo})
        info->setReadOnly(true);
    // These four addTab calls give the tab indices 0 to 3 that tableInfoTab, columnInfoTab,
    // whereTab and orderByTab in MainControls stand for. Reordering the calls breaks those
    // constants.
    c.tabInfo->addTab(tablePage, QStringLiteral("Table Info"));
    c.tabInfo->addTab(columnPage, QStringLiteral("Column Info"));
    c.tabInfo->addTab(clausePage(c.tabInfo, "tabWhere", c.lblWhere, QStringLiteral("WHERE:"),
                                 c.txtWhere, "txtWhere", c.chkStickWhere, "chkStickWhere",
                                 QStringLiteral("Make WHERE clause for this table \"sticky\""),
                                 c.cmdApply, "cmdApply", c.cmdClear, "cmdClear"),
                      QStringLiteral("WHERE filter"));
    c.tabInfo->addTab(clausePage(c.tabInfo, "tabOrderBy", c.lblOrderBy, QStringLiteral("ORDER BY:"),
                                 c.txtOrderBy, "txtOrderBy", c.chkStickOrderBy, "chkStickOrderBy",
                                 QStringLiteral("Make ORDER BY clause for this table \"sticky\""),
                                 c.cmdApplyOrderBy, "cmdApplyOrderBy", c.cmdClearOrderby,
                                 "cmdClearOrderby"),
                      QStringLiteral("ORDER BY"));
    // clausePage does not name its label, so the two labels are named here.
    c.lblWhere->setObjectName(QStringLiteral("lblWhere"));
    c.lblOrderBy->setObjectName(QStringLiteral("lblOrderBy"));

    c.cmdBack = named(new QPushButton(QStringLiteral("<< Back"), &area), "cmdBack");
    c.cmdBack->setEnabled(false);
    c.lblRows = named(new QLabel(QStringLiteral("Rows in table:"), &area), "lblRows");
    c.lblRows->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.txtRows = named(new QLineEdit(&area), "txtRows");
    c.txtRows->setReadOnly(true);
    c.lblMaxRowsWarning = named(
        new QLabel(QStringLiteral("[Only top 100 rows being returned]"), &area), "lblMaxRowsWarning");
    c.lblMaxRowsWarning->setStyleSheet(QStringLiteral("color: #c00000;"));
    c.imgSplitter = new SplitterBar(&area);

    // The status bar and the timers are children of the owner window rather than of the control
    // area.
    c.StatusBar1 = named(new QStatusBar(&owner), "StatusBar1");
    c.timerKeepAlive = timer(owner, "timerKeepAlive", 60000);
    c.timerBlink = timer(owner, "timerBlink", 800);
    return c;
}

} // namespace app
