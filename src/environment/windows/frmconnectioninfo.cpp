/*
 * Dialog that shows a placeholder line, then replaces it with the probe's report. The constructor
 * builds the widgets and connects the probe's finished signal before Form_Load starts the probe.
 * infoText_ keeps the report with CR LF line ends, while the text box gets a copy with plain line
 * feeds.
 */
#include "environment/windows/frmconnectioninfo.h"

#include "app/session.h"
#include "environment/connectionprobe.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace environment {

frmConnectionInfo::frmConnectionInfo(const QString &server, const ConnectionFacts &known,
                                     QWidget *parent)
    : QDialog(parent), txtInfo_(new QPlainTextEdit(this)), cmdOK_(nullptr),
      probe_(new ConnectionProbe(this))
{
    setObjectName(QStringLiteral("frmConnectionInfo"));
    setWindowTitle(tr("Current connection information"));
    setModal(true);

    txtInfo_->setObjectName(QStringLiteral("txtInfo"));
    txtInfo_->setReadOnly(true);
    txtInfo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The labels are padded to line up their colons.
    txtInfo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // The Ok button belongs to the button box and is only given an object name here.
    cmdOK_ = buttons->button(QDialogButtonBox::Ok);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtInfo_);
    layout->addWidget(buttons);
    resize(520, 260);

    connect(probe_, &ConnectionProbe::finished, this, [this](const ConnectionFacts &facts) {
        infoText_ = connectionInfoText(facts);
        // The text box keeps lines apart by itself.
        txtInfo_->setPlainText(QString(infoText_).replace(QStringLiteral("\r\n"), QChar('\n')));
    });
    Form_Load(server, known);
}

ConnectionFacts frmConnectionInfo::knownFacts(const app::Session &session)
{
    // Address, name and ping are left at their defaults; the probe fills them in.
    ConnectionFacts facts;
    facts.login = session.strLoginName;
    facts.port = session.strPort;
    facts.version = session.version.strServerVersion;
    return facts;
}

void frmConnectionInfo::Form_Load(const QString &server, const ConnectionFacts &known)
{
    // The placeholder stays until the probe's finished signal replaces it.
    txtInfo_->setPlainText(tr("Looking up %1 ...").arg(server));
    probe_->start(server, known);
}

} // namespace environment
