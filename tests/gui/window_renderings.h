#pragma once

// The four windows rendered in a process of the test's own, under the
// desktop settings a case gives it, for comparison pixel for pixel.
#include "app/mensor_app.h"
#include "tests/gui/fakes.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace mensor::testing_support {

// Set in the started process: the folder its renderings go to.
inline constexpr char kRenderInto[] = "MENSOR_RENDER_INTO";
inline const QStringList kRenderedWindows{QStringLiteral("TAlpha"), QStringLiteral("TBeta"),
                                          QStringLiteral("TDelta"), QStringLiteral("TEpsilon")};

// In the process started below: the four windows, as the desktop shows them.
inline void RenderWindowsInto(const QString& folder)
{
    FakeEnvironment fake;
    Mensor mensor(fake.environment(), SampleInstallation());
    mensor.converter.findChild<QTimer*>(QStringLiteral("TimerProgress"))->stop();
    for (QWidget* window : std::initializer_list<QWidget*>{&mensor.converter, &mensor.support,
                                                           &mensor.note, &mensor.suggestion}) {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(window->grab().save(folder + QLatin1Char('/') + window->objectName() +
                                        QStringLiteral(".png")));
        window->hide();
    }
    mensor.end();
    mensor.shutDown();
}

// Runs the current test again in `environment`, its renderings landing in
// `folder`; false, with what it said in `output`, when it failed.
inline bool RenderInProcess(QProcessEnvironment environment, const QString& folder, QString* output)
{
    environment.insert(QString::fromLatin1(kRenderInto), folder);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()))});
    const bool ended = child.waitForFinished(60000);
    *output = QString::fromLocal8Bit(child.readAll());
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

} // namespace mensor::testing_support
