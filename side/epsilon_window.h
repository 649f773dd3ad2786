#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TEpsilon;
}

namespace mensor {

// The suggestion mail window. It exists from start to end, hidden until the
// user asks for it.
class TEpsilon : public QDialog
{
    Q_OBJECT

public:
    explicit TEpsilon(QWidget* parent = nullptr);
    ~TEpsilon() override;

private:
    std::unique_ptr<Ui::TEpsilon> m_ui;
};

} // namespace mensor
