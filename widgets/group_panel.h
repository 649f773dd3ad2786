#pragma once

#include <QGroupBox>

namespace mensor {

// A group box drawn the classic way whatever the style: face colour, an
// etched frame, and the caption 8 pixels in from the left edge, so that
// decorations placed along the edges never cover it.
class GroupPanel : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace mensor
