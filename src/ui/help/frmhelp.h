#pragma once

#include <QWidget>

class QTextBrowser;

namespace platform {
class AppPaths;
}

namespace ui {

// The help window: shows the local help page. The page is plain HTML read from
// disk, with links inside it and out of it.
class frmHelp final : public QWidget {
    Q_OBJECT
public:
    // `page` is the help page's file path.
    explicit frmHelp(const QString &page, QWidget *parent = nullptr);

    // Where the program keeps its help page.
    static QString helpPage(const platform::AppPaths &paths);

    QTextBrowser *browserHelp() const { return browserHelp_; }

private:
    void Form_Load(const QString &page);

    QTextBrowser *browserHelp_;
};

} // namespace ui
