#pragma once

#include <QListWidget>

namespace mensor {

// A list of measures as screen readers should hear it. While the list does
// not hold the focus its selection may change (the swap of the two lists)
// but its current row stays: a current row reads as focused, and screen
// readers would follow it away from the caret. Coming into the list, the
// current row catches up with the selection and is told as focused, so the
// selected measure is spoken rather than the bare list; a row selected
// where the keyboard cursor already was is told too. A list without a
// selection has no current row either, and says that nothing is selected,
// instead of speaking an entry as if it were chosen.
class MeasureListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit MeasureListBox(QWidget* parent = nullptr);
    ~MeasureListBox() override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void tellFocusedRow();
    void describeSelection();

    int m_toldRow = -1; // the row last told as focused and selected while focused
};

} // namespace mensor
