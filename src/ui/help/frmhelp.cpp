/*
 * Shows the help in a top-level window whose only child is a QTextBrowser, loaded from the path
 * given to the constructor; Escape closes it. Form_Load runs last, once the browser is set up, and
 * shows either the file or a message naming the path it looked for.
 */
#include "ui/help/frmhelp.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ui {

frmHelp::frmHelp(const QString &page, QWidget *parent)
    : QWidget(parent, Qt::Window), browserHelp_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Kaskel Help"));
    browserHelp_->setObjectName(QStringLiteral("browserHelp"));
    // Links to external schemes open in the desktop's default handler and are not followed inside
    // the browser.
    browserHelp_->setOpenExternalLinks(true);
    // The browser fills the whole window.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browserHelp_);
    resize(820, 640);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    Form_Load(page);
}

QString frmHelp::helpPage(const platform::AppPaths &paths)
{
    // The file name is joined onto the help directory whatever that directory holds.
    return QDir(paths.helpDir()).filePath(QStringLiteral("TAVLE.htm"));
}

void frmHelp::Form_Load(const QString &page)
{
    const QFileInfo file(page);
    // A directory, a missing file or an unreadable file all fall through to the message.
    if (file.isFile() && file.isReadable()) {
        // An absolute file URL lets relative links and images in the page resolve against the
        // page's own folder.
        browserHelp_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()),
                                QTextDocument::HtmlResource);
        return;
    }
    // Without a page the browser says what it looked for, where a web browser
    // would show its own error page.
    browserHelp_->setHtml(
        tr("<h2>The help page cannot be shown</h2>"
           "<p>Kaskel looked for its help page here:</p><p><code>%1</code></p>"
           "<p>The file is missing or cannot be read. Reinstalling Kaskel puts it back.</p>")
            .arg(page.toHtmlEscaped()));
}

} // namespace ui
