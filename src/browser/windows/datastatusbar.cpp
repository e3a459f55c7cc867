#include "browser/windows/datastatusbar.h"

#include <QLabel>
#include <QStatusBar>

namespace browser {

DataStatusBar::DataStatusBar(QStatusBar &bar)
{
    // The clause field takes what room is left; the others keep to their text.
    const QList<QPair<const char *, int>> fields{{"lblStatusDatabase", 0},
                                                  {"lblStatusTable", 0},
                                                  {"lblStatusRows", 0},
                                                  {"lblStatusClauses", 1},
                                                  {"lblStatusLoadTime", 0}};
    for (const auto &[name, stretch] : fields) {
        auto *label = new QLabel(&bar);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setContentsMargins(4, 0, 4, 0);
        // The clauses give way first when the window is narrow; the whole
        // text stays in the tooltip.
        if (stretch > 0)
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        bar.addWidget(label, stretch);
        fields_ << label;
    }
}

void DataStatusBar::show(const StatusFacts &facts)
{
    const QStringList texts = statusTexts(facts);
    for (qsizetype field = 0; field < fields_.size(); ++field) {
        fields_[field]->setText(texts.value(field));
        fields_[field]->setToolTip(texts.value(field));
        fields_[field]->setVisible(!texts.value(field).isEmpty());
    }
}

} // namespace browser
