#pragma once

#include <QWidget>

namespace settings {
class Settings;
}
namespace ui {
class SqlEditor;
}

namespace querytools {

// Shows one stored procedure's source, read-only, with SQL colouring. The
// stored procedure window hands over the text and the caption.
class frmStoredProcSource final : public QWidget {
    Q_OBJECT

public:
    explicit frmStoredProcSource(settings::Settings &settings, QWidget *parent = nullptr);

    void setSource(const QString &caption, const QString &source);
    QString source() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    settings::Settings &settings_;
    ui::SqlEditor *CodeMax = nullptr;
};

} // namespace querytools
