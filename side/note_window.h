#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class NoteWindow;
}

namespace mensor {

// The note window.
// The note shown at start-up when the hidden category was the one in use.
class NoteWindow : public QDialog
{
    Q_OBJECT

public:
    explicit NoteWindow(QWidget* parent = nullptr);
    ~NoteWindow() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::NoteWindow> m_ui;
};

} // namespace mensor
