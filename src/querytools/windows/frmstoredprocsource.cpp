/*
 * A read-only editor window that shows one procedure's source under its name. It restores its
 * position and size from its own settings keys when built and saves them when closed.
 */
#include "querytools/windows/frmstoredprocsource.h"

#include "querytools/windows/windowplace.h"
#include "ui/editor/sqleditor.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace querytools {

namespace {

constexpr WindowPlaceKeys placeKeys{"SPSourceLeft", "SPSourceTop", "SPSourceWidth", "SPSourceHeight"};

} // namespace

frmStoredProcSource::frmStoredProcSource(settings::Settings &settings, QWidget *parent)
    : QWidget(parent, Qt::Window), settings_(settings)
{
    setObjectName(QStringLiteral("frmStoredProcSource"));
    setAttribute(Qt::WA_DeleteOnClose);
    CodeMax = new ui::SqlEditor(this);
    CodeMax->setObjectName(QStringLiteral("CodeMax"));
    CodeMax->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 4);
    layout->addWidget(CodeMax);
    placeWindow(*this, settings_, placeKeys);
}

// The caption becomes the window title; this call can be repeated to show a different procedure in
// the same window.
void frmStoredProcSource::setSource(const QString &caption, const QString &source)
{
    setWindowTitle(caption);
    CodeMax->setText(source);
}

QString frmStoredProcSource::source() const
{
    return CodeMax->text();
}

void frmStoredProcSource::closeEvent(QCloseEvent *event)
{
    saveWindowPlace(*this, settings_, placeKeys);
    event->accept();
}

} // namespace querytools
