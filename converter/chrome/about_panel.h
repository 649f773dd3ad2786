#pragma once

#include <QObject>
#include <array>

class QAbstractButton;
class QLabel;
class QWidget;

namespace mensor {

class LinkLabel;
class PausableTimer;

struct Installation;

// The four links that ride on the about picture.
struct AboutLinks
{
    LinkLabel* site;     // the maker's site
    LinkLabel* mail;     // a mail to the maker
    LinkLabel* donation; // the invitation to donate
    LinkLabel* account;  // the donation account
};

// The about panel under the title bar. It comes down over the window like a
// blind, 20 pixels every 100 ms, and goes up the same way; the picture's
// bottom edge and the links ride on the panel's lower edge. Tab does not
// reach what the panel hides.
class AboutPanel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kOpenHeight = 580; // the picture's height
    static constexpr int kStep = 20;

    // Where the next steps of the slide take the panel.
    enum class Direction
    {
        Down, // opening, or open
        Up,   // closing, or closed after use
    };

    // Lays the panel out closed. A click on `picture` works like `button`.
    // The picture is drawn in `language` ("de"; empty: English).
    AboutPanel(QWidget& panel, QLabel& picture, QAbstractButton& button, const AboutLinks& links,
               const QString& language, QObject* parent);

    // The maker's name, site and address and the donation page on the links.
    void setInstallation(const Installation& installation);

    // Opens a closed (or closing) panel, closes an open (or opening) one.
    void toggleAbout();
    // One step of the slide, in the current direction.
    void slideStep();

    // While nobody can see the window the panel stands still.
    void setPaused(bool paused);

    int height() const { return m_height; }
    // Down from the start until the first closing.
    Direction direction() const { return m_direction; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Rider
    {
        QWidget* widget;
        int offset; // above the panel's bottom edge
    };

    void place();
    // Keeps the keyboard off what the panel hides: the controls under it,
    // and the links it has not brought into view yet.
    void withholdHidden();
    bool hides(const QWidget* control) const;
    void loadPicture();
    void showCaption();

    QWidget& m_panel;
    QLabel& m_picture;
    QAbstractButton& m_button;
    AboutLinks m_links;
    QString m_language;
    std::array<Rider, 4> m_riders;
    PausableTimer* m_timer;
    int m_height = 0;
    Direction m_direction = Direction::Down;
    // Asked to open by the last click: the button offers to hide the panel.
    bool m_shown = false;
};

} // namespace mensor
