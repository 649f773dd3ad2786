/*
 * Implements the program's environment interfaces on top of Qt's desktop services.
 * DesktopEnvironment owns one object of each kind in Parts, and environment() hands out plain
 * pointers to them, which are valid only while the DesktopEnvironment lives. The clipboard is read
 * through a cache that fetches the text only after a change.
 */
#include "environment/desktop_environment.h"

#include "config/file_locations.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>

namespace mensor {

namespace {

class ClockSeededRandom : public RandomSource
{
public:
    // Seeded with the low 32 bits of the time in milliseconds, so that runs started at different
    // moments draw different sequences.
    ClockSeededRandom()
        : m_generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF))
    {}
    // bounded leaves out its upper limit, so the + 1 makes `high` a possible result: draw(1, 6)
    // asks for bounded(1, 7) and gives 1 to 6.
    int draw(int low, int high) override { return m_generator.bounded(low, high + 1); }

private:
    QRandomGenerator m_generator;
};

class DialogPresenter : public ModalPresenter
{
public:
    void showModal(QDialog& dialog) override { dialog.exec(); }
    void showError(QWidget* parent, const QString& text) override
    {
        // The temporary unique_ptr lives until the end of the statement, so the box lasts through
        // exec and is deleted once the user closes it.
        MakeMessageBox(QMessageBox::Critical, parent, text)->exec();
    }
    void showInformation(QWidget* parent, const QString& text) override
    {
        MakeMessageBox(QMessageBox::Information, parent, text)->exec();
    }
};

class SystemClock : public Clock
{
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

class DesktopColorPicker : public ColorPicker
{
public:
    std::optional<QColor> pick(const QColor& initial, QWidget* parent) override
    {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        // getColor returns an invalid colour when the dialog is cancelled; callers get an empty
        // optional instead.
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    }
};

class DesktopLinks : public LinkOpener
{
public:
    void open(const QUrl& url) override
    {
        if (url.isValid() && !url.isEmpty())
            QDesktopServices::openUrl(url);
    }
};

} // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, QWidget* parent,
                                            const QString& text)
{
    auto box =
        std::make_unique<QMessageBox>(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
    // Keeps Qt from reading a text that contains tags or "<" as rich text.
    box->setTextFormat(Qt::PlainText);
    // A box sized for a short text gets a title bar too narrow for the title.
    // The title bar's font is the window manager's: allow a bold one and
    // room for its buttons.
    QFont titleFont = box->font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(kApplicationTitle) + 140;
    // An item of no height in a new row across all columns widens the box without changing its
    // look. The layout takes ownership of it. With another kind of layout the cast gives null and
    // the box keeps its normal width.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

struct DesktopEnvironment::Parts
{
    ClockSeededRandom random;
    // Needs the application object, so a DesktopEnvironment must be created after QApplication.
    CachedClipboard clipboard{QApplication::clipboard()};
    DialogPresenter modal;
    DesktopLinks links;
    DesktopColorPicker colors;
    SystemClock clock;
};

DesktopEnvironment::DesktopEnvironment() : m_parts(std::make_unique<Parts>()) {}

// Defined here, where Parts is complete, because unique_ptr must know the type to delete it.
DesktopEnvironment::~DesktopEnvironment() = default;

Environment DesktopEnvironment::environment()
{
    // The values are matched by position, so their order must follow the fields of Environment.
    return {&m_parts->random,
            &m_parts->clipboard,
            &m_parts->modal,
            &m_parts->links,
            &m_parts->colors,
            &m_parts->clock,
            DesktopSettingsFile(),
            nullptr,
            WindowSystemOf(QGuiApplication::platformName())};
}

CachedClipboard::CachedClipboard(QClipboard* clipboard) : m_clipboard(clipboard)
{
    // Only marks the cache; a burst of changes costs one read, at the next text().
    connect(m_clipboard, &QClipboard::dataChanged, this, [this] { m_stale = true; });
}

QString CachedClipboard::text()
{
    if (m_stale) {
        m_text = m_clipboard->text();
        m_stale = false;
    }
    return m_text;
}

void CachedClipboard::setText(const QString& text)
{
    m_clipboard->setText(text);
    // Marked at once rather than on dataChanged, so the next text() reads back what the clipboard
    // really holds.
    m_stale = true;
}

} // namespace mensor
