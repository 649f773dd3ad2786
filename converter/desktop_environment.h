#pragma once

#include "seams.h"

#include <QObject>
#include <QRandomGenerator>
#include <memory>

class QClipboard;

namespace mensor {

// Mensor2.ini for this program: beside it, in the working folder or in the
// user's configuration folder, whichever the location rule picks.
QString DesktopSettingsFile();

// The real desktop behind the seams: clock-seeded random draws, the system
// clipboard, modal dialogs and message boxes, the desktop's link handler.
class DesktopEnvironment
{
public:
    DesktopEnvironment();
    ~DesktopEnvironment();
    Environment environment();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// Keeps the clipboard text from its last change, so a read per tick costs no
// round trip to the program that owns the clipboard.
class CachedClipboard : public QObject, public Clipboard
{
    Q_OBJECT

public:
    explicit CachedClipboard(QClipboard* clipboard);
    QString text() override;
    void setText(const QString& text) override;

private:
    QClipboard* m_clipboard;
    QString m_text;
    bool m_stale = true;
};

} // namespace mensor
