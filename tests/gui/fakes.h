#pragma once

#include "config/installation.h"
#include "environment/environment.h"
#include "mail/mail_transport.h"
#include "tests/core/core_fakes.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>
#include <deque>
#include <functional>
#include <ostream>

namespace mensor::testing_support {

struct FakeClipboard : Clipboard
{
    QString content;
    QString text() override { return content; }
    void setText(const QString& text) override { content = text; }
};

// Records each modal showing by the window's object name and returns at once,
// as if the user had closed the window; `onShow` may act while it "shows".
struct FakePresenter : ModalPresenter
{
    QStringList shown;
    QStringList errors;
    QStringList informations;
    std::function<void(QDialog&)> onShow;
    void showModal(QDialog& dialog) override
    {
        shown << dialog.objectName();
        if (onShow)
            onShow(dialog);
    }
    void showError(QWidget*, const QString& text) override { errors << text; }
    void showInformation(QWidget*, const QString& text) override { informations << text; }
};

struct FakeClock : Clock
{
    QDateTime time = QDateTime(QDate(2026, 12, 15), QTime(9, 30), QTimeZone::utc());
    QDateTime now() override { return time; }
};

struct FakeLinks : LinkOpener
{
    QList<QUrl> opened;
    void open(const QUrl& url) override { opened << url; }
};

// Answers the colour dialog with the queued choices (empty: cancelled) and
// remembers the colour each opening started from.
struct FakeColorPicker : ColorPicker
{
    std::deque<std::optional<QColor>> answers;
    QList<QColor> openedWith;
    std::optional<QColor> pick(const QColor& initial, QWidget*) override
    {
        openedWith << initial;
        if (answers.empty())
            return std::nullopt;
        const std::optional<QColor> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Records each submission and answers with `outcome`, after telling the
// progress `statuses`; `during` runs on the worker before the answer.
struct FakeTransport : MailTransport
{
    QList<MailSubmission> submissions;
    QList<MailAccount> accounts;
    MailOutcome outcome{MailOutcome::Kind::Sent, {}};
    bool greets = true;
    QStringList statuses{QStringLiteral("220 mail.example.org ESMTP")};
    std::function<void(MailProgress&)> during;
    MailOutcome submit(const MailAccount& account, const MailSubmission& submission,
                       MailProgress& progress) override
    {
        accounts << account;
        submissions << submission;
        for (const QString& status : std::as_const(statuses))
            progress.status(status);
        if (greets)
            progress.connected();
        if (during)
            during(progress);
        return outcome;
    }
};

// A neutral installation: the maker's identity and donation page.
inline Installation SampleInstallation()
{
    Installation installation;
    installation.makerName = QStringLiteral("Example Maker of Measures");
    installation.makerSite = QStringLiteral("https://www.example.org/mensor/");
    installation.makerAddress = QStringLiteral("maker@example.org");
    installation.donationPage =
        QStringLiteral("https://www.example.org/jm/cgi-bin/webscr?cmd=_send-money&nav=1.1.0");
    installation.donationHolder = QStringLiteral("Example Holder");
    installation.mail.host = QStringLiteral("mail.example.org");
    installation.mail.user = QStringLiteral("mensor");
    installation.mail.password = QStringLiteral("not-a-real-secret");
    installation.mail.address = QStringLiteral("mensor@example.org");
    return installation;
}

// Fake seams and a throwaway folder for the settings file.
struct FakeEnvironment
{
    FakeRandom random;
    FakeClipboard clipboard;
    FakePresenter modal;
    FakeLinks links;
    FakeColorPicker colors;
    FakeClock clock;
    FakeTransport mail;
    QTemporaryDir folder;
    QString settingsFile = folder.filePath(QStringLiteral("Mensor2.ini"));
    WindowSystem windowSystem; // as on X11; a test may play a Wayland desktop
    Environment environment()
    {
        return {&random, &clipboard,   &modal, &links,      &colors,
                &clock,  settingsFile, &mail,  windowSystem};
    }
};

} // namespace mensor::testing_support
