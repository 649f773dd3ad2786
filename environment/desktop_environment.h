#pragma once

#include "environment/environment.h"

#include <QMessageBox>
#include <QObject>
#include <QRandomGenerator>
#include <memory>

class QClipboard;

namespace mensor {

// A message box with the application title, showing `text` as plain text
// (it may quote a server's reply or a file's contents), wide enough for the
// window manager to show the whole title.
std::unique_ptr<QMessageBox> MakeMessageBox(QMessageBox::Icon icon, QWidget* parent,
                                            const QString& text);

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
