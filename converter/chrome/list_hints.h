#pragma once

#include <QObject>
#include <QPoint>

class QListWidget;

namespace mensor {

// The lists are narrow: the hint of a list shows the full text of the item
// under the pointer.
class ListHints : public QObject
{
    Q_OBJECT

public:
    explicit ListHints(QObject* parent = nullptr);

    // Follows the pointer over `list` from now on.
    void addList(QListWidget* list);

    // One pointer movement over `list`, at `position` in its viewport: the
    // hint becomes the text of the item there, or empty where no item lies.
    // A hint on display is taken down when the text changes, so the new one
    // shows after the usual delay.
    static void showHintAt(QListWidget& list, QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace mensor
