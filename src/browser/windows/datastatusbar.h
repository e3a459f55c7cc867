#pragma once

#include "browser/statusline.h"

#include <QList>

class QLabel;
class QStatusBar;

namespace browser {

// The main window's status bar: where the user is and what the rows on
// screen are, one field each (see statusTexts).
class DataStatusBar final {
public:
    explicit DataStatusBar(QStatusBar &bar);

    void show(const StatusFacts &facts);

private:
    QList<QLabel *> fields_;
};

} // namespace browser
