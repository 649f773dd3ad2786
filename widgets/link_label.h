#pragma once

#include <QColor>
#include <QLabel>
#include <QUrl>

namespace mensor {

// An underlined label that changes colour under the pointer and, when
// clicked, asks for its target to be opened (the owner decides how).
// Enter or Space open it too, but only after the user has moved the focus to
// it with Tab: a window that appears while the user is typing elsewhere may
// hand it the focus, and typed keys must not open a page then.
// Its captions come from the installation file too, so they are plain text:
// markup in them shows as written and never makes a link of its own. So do
// its targets: only web and mail addresses open; a label given any other
// target shows its caption as plain text that opens nothing.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent = nullptr);
    ~LinkLabel() override;

    // Whether a label with `target` opens it: http, https and mailto only.
    static bool Opens(const QUrl& target);

    // The target opened, empty when the one given does not open.
    QUrl target() const { return m_target; }
    void setTarget(const QUrl& target);
    void setColors(const QColor& normal, const QColor& hot);
    // Asks for the target to be opened, as a click does; nothing without one.
    void activate();

Q_SIGNALS:
    void activated(const QUrl& target);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void applyColor(const QColor& color);
    // Underlined, with a hand pointer and a Tab stop; or plain text.
    void showAsLink(bool link);

    QUrl m_target;
    QColor m_normal{Qt::white};
    QColor m_hot{Qt::cyan};
    void focusMoved(QWidget* from, QWidget* to);

    QMetaObject::Connection m_focusWatch;
    bool m_byTab = false;    // the last focus came with a Tab reason
    bool m_keysOpen = false; // ...and from another control of this window
};

} // namespace mensor
