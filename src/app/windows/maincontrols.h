#pragma once

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;
class QTimer;
class QWidget;

namespace ui {
class Grid;
}

namespace app {

class SplitterBar;

// The controls of the main window, named as the product names them. The window
// places them itself (twips, see mainlayout.h), so none sits in a layout.
struct MainControls {
    ui::Grid *gridTables = nullptr;
    ui::Grid *gridColumns = nullptr;
    ui::Grid *gridData = nullptr;
    QTabWidget *tabInfo = nullptr;
    QTextEdit *txtTableInfo = nullptr;
    QTextEdit *txtColumnInfo = nullptr;
    QLabel *lblWhere = nullptr;
    QPlainTextEdit *txtWhere = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdClear = nullptr;
    QCheckBox *chkStickWhere = nullptr;
    QLabel *lblOrderBy = nullptr;
    QPlainTextEdit *txtOrderBy = nullptr;
    QPushButton *cmdApplyOrderBy = nullptr;
    QPushButton *cmdClearOrderby = nullptr;
    QCheckBox *chkStickOrderBy = nullptr;
    QPushButton *cmdBack = nullptr;
    QLabel *lblRows = nullptr;
    QLineEdit *txtRows = nullptr;
    QLabel *lblMaxRowsWarning = nullptr;
    SplitterBar *imgSplitter = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QTimer *timerKeepAlive = nullptr;
    QTimer *timerBlink = nullptr;

    // The positions of the tabs in tabInfo.
    static constexpr int tableInfoTab = 0;
    static constexpr int columnInfoTab = 1;
    static constexpr int whereTab = 2;
    static constexpr int orderByTab = 3;

    // Creates every control on `area` (the timers and the status bar on `owner`).
    static MainControls build(QWidget &owner, QWidget &area);
};

} // namespace app
