#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TDelta;
}

namespace mensor {

// The note window.
// The note shown at start-up when the hidden category was the one in use.
class TDelta : public QDialog
{
    Q_OBJECT

public:
    explicit TDelta(QWidget* parent = nullptr);
    ~TDelta() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::TDelta> m_ui;
};

} // namespace mensor
