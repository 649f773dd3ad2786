#pragma once

#include "app/mensor_app.h"
#include "mail/mail_composer.h"
#include "tests/gui/fakes.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <memory>

namespace mensor::testing_support {

// The program's windows with fake seams; the mail window shown on its own.
class MailWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { start(SampleInstallation()); }
    void TearDown() override
    {
        if (mensor)
            mensor->suggestion.hide();
    }

    void start(const Installation& installation, MailTransport* transport = nullptr)
    {
        Environment environment = fake.environment();
        if (transport)
            environment.mail = transport;
        mensor = std::make_unique<Mensor>(environment, installation);
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    SuggestionWindow& window() const { return mensor->suggestion; }
    template <typename T> T* find(const char* name) const
    {
        T* widget = window().findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    QPlainTextEdit* memo() const { return find<QPlainTextEdit>("MemoMail"); }
    QAbstractButton* sendButton() const { return find<QAbstractButton>("ButtonMail"); }
    QLabel* status() const { return find<QLabel>("LabelStatus"); }

    // Types into a field with real keys, after emptying it. A letter outside
    // ASCII comes as a keyboard layout sends it: its key with its text.
    void type(QWidget* field, const QString& text)
    {
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->clear();
        else
            static_cast<QPlainTextEdit*>(field)->clear();
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(field, c.toLatin1());
                continue;
            }
            const auto key = c.unicode() <= 0xff ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, field, key, QString(c), Qt::NoModifier);
        }
    }
    void fill(const MailFields& fields)
    {
        type(edit("EditEMail"), fields.address);
        type(edit("EditMailEra"), fields.era);
        type(edit("EditMailOld"), fields.oldMeasure);
        type(edit("EditMailAmount"), fields.amount);
        type(edit("EditMailModern"), fields.modernMeasure);
        memo()->setPlainText(fields.note); // line breaks as they are
    }
    // Fills in the fields, lets the check tick and presses the send button.
    void send(const MailFields& fields)
    {
        fill(fields);
        window().checkSendAllowed();
        ASSERT_TRUE(sendButton()->isEnabled());
        QTest::mouseClick(sendButton(), Qt::LeftButton);
    }

    FakeEnvironment fake;
    std::unique_ptr<Mensor> mensor;
};

inline MailFields Proposal(const QString& address = QStringLiteral("reader@example.net"))
{
    return {address,
            QStringLiteral("Rome"),
            QStringLiteral("Pes"),
            QStringLiteral("0.296"),
            QStringLiteral("Meter"),
            QString()};
}

// What a tooltip shows: Qt renders text that looks like markup as markup.
inline QString ShownToolTip(const QString& tip)
{
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

// The body of a message as it went over the wire.
inline QString DecodedBody(const QByteArray& message)
{
    const qsizetype split = message.indexOf("\r\n\r\n");
    return QString::fromUtf8(QByteArray::fromBase64(message.mid(split + 4)));
}

} // namespace mensor::testing_support
