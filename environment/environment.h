#pragma once

#include "environment/random_source.h"
#include "environment/window_system.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

class QDialog;
class QWidget;

namespace mensor {

class MailTransport;

// The application's title: the caption of its message boxes.
inline const QString kApplicationTitle = QStringLiteral("Veltrana Mensor v2.0");

// Everything the converter cannot control in a test sits behind these.

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    // The clipboard's plain text, empty when it holds none. Called every tick,
    // so it must be cheap.
    virtual QString text() = 0;
    virtual void setText(const QString& text) = 0;
};

class ModalPresenter
{
public:
    virtual ~ModalPresenter() = default;
    // Shows a window modally; returns when it has been closed.
    virtual void showModal(QDialog& dialog) = 0;
    // Reports an error to the user in a message box with the application title.
    virtual void showError(QWidget* parent, const QString& text) = 0;
    // Tells the user something in a message box with the application title.
    virtual void showInformation(QWidget* parent, const QString& text) = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
};

class ColorPicker
{
public:
    virtual ~ColorPicker() = default;
    // The platform's colour dialog, opened with `initial`; empty when cancelled.
    virtual std::optional<QColor> pick(const QColor& initial, QWidget* parent) = 0;
};

class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QUrl& url) = 0;
};

struct Environment
{
    RandomSource* random = nullptr;
    Clipboard* clipboard = nullptr;
    ModalPresenter* modal = nullptr;
    LinkOpener* links = nullptr;
    ColorPicker* colors = nullptr;
    Clock* clock = nullptr;
    QString settingsFile;          // where the converter keeps its state between runs
    MailTransport* mail = nullptr; // how the suggestion window sends
    WindowSystem windowSystem;     // what the desktop lets the windows do
};

} // namespace mensor
