#pragma once

// The four windows rendered in a process of the test's own, under the
// desktop settings a case gives it, for comparison pixel for pixel.
#include "app/mensor_app.h"
#include "tests/gui/fakes.h"
#include "tests/gui/test_rerun.h"

#include <QImage>
#include <QList>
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
    return PassesIn(environment, output);
}

// The renderings in `folder`: the first run's are kept in `first`, every
// later run's must equal them pixel for pixel, else `change` is reported.
inline void ExpectSameRenderings(const QString& folder, QList<QImage>& first, const char* change)
{
    for (int i = 0; i < kRenderedWindows.size(); ++i) {
        SCOPED_TRACE(kRenderedWindows[i].toStdString());
        const QImage image(folder + QLatin1Char('/') + kRenderedWindows[i] +
                           QStringLiteral(".png"));
        ASSERT_FALSE(image.isNull());
        if (first.size() < kRenderedWindows.size())
            first << image;
        else
            EXPECT_TRUE(image == first[i]) << change;
    }
}

} // namespace mensor::testing_support
