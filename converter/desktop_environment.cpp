#include "desktop_environment.h"

#include "installation.h"
#include "settings_file.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

namespace mensor {

namespace {

class ClockSeededRandom : public RandomSource
{
public:
    ClockSeededRandom()
        : m_generator(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF))
    {}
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
        QMessageBox::critical(parent, kApplicationTitle, text);
    }
    void showInformation(QWidget* parent, const QString& text) override
    {
        QMessageBox::information(parent, kApplicationTitle, text);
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

QString DesktopSettingsFile()
{
    const auto writable = [](const QString& folder) {
        return QFileInfo(folder).isWritable();
    };
    SettingsPlaces places;
    places.programFile = QCoreApplication::applicationFilePath();
    places.workingFolder = QDir::currentPath();
    places.userConfigFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    places.installFolder = QStringLiteral(MENSOR_INSTALL_BINDIR);
    places.installedLayout =
        QFileInfo(InstalledInstallationFile(QCoreApplication::applicationDirPath())).isFile();
    return SettingsFileLocation(places, writable);
}

struct DesktopEnvironment::Parts
{
    ClockSeededRandom random;
    CachedClipboard clipboard{QApplication::clipboard()};
    DialogPresenter modal;
    DesktopLinks links;
    DesktopColorPicker colors;
    SystemClock clock;
};

DesktopEnvironment::DesktopEnvironment() : m_parts(std::make_unique<Parts>()) {}

DesktopEnvironment::~DesktopEnvironment() = default;

Environment DesktopEnvironment::environment()
{
    return {&m_parts->random, &m_parts->clipboard, &m_parts->modal,      &m_parts->links,
            &m_parts->colors, &m_parts->clock,     DesktopSettingsFile()};
}

CachedClipboard::CachedClipboard(QClipboard* clipboard) : m_clipboard(clipboard)
{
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
    m_stale = true;
}

} // namespace mensor
