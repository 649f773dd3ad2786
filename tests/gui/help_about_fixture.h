/*
 * Readies a converter window for tests of its help line and About panel, and lets them move both
 * animations by hand. Controls and timers are looked up by object name. The stepping helpers call
 * the widgets' step methods directly, so a test sets an exact number of steps without waiting for
 * a timer.
 */
#pragma once

#include "converter/chrome/about_panel.h"
#include "converter/chrome/help_marquee.h"
#include "tests/gui/converter_fixture.h"

#include <QLabel>

namespace mensor::testing_support {

// The converter with the maker's installation and a mail window to open.
class HelpAboutTest : public ConverterTest
{
protected:
    void SetUp() override
    {
        ConverterTest::SetUp();
        converter->setInstallation(SampleInstallation());
        mail.setObjectName(QStringLiteral("TEpsilon"));
        converter->setMailWindow(&mail);
    }

    HelpMarquee& marquee() const { return *converter->findChild<HelpMarquee*>(); }
    AboutPanel& about() const { return *converter->findChild<AboutPanel*>(); }
    QString caption(const char* button) const { return find<QAbstractButton>(button)->text(); }
    QString helpText() const { return find<QLabel>("JLabelHelp")->text(); }
    QString shadeText() const { return find<QLabel>("JLabelHelpShade")->text(); }
    bool helpShown() const
    {
        return find<QWidget>("JLabelHelp")->isVisible() &&
               find<QWidget>("JLabelHelpShade")->isVisible();
    }

    void ord(int steps)
    {
        for (int i = 0; i < steps; ++i)
            marquee().scrollStep();
    }
    void slide(int steps)
    {
        for (int i = 0; i < steps; ++i)
            about().slideStep();
    }
    void openAbout()
    {
        // 29 slide steps have to bring the panel to a height of 580. A failed ASSERT_EQ leaves
        // only this helper, so the calling test still runs on.
        click("ButtonAbout");
        slide(29);
        ASSERT_EQ(about().height(), 580);
    }
    bool timerActive(const char* name) const { return find<QTimer>(name)->isActive(); }
    // The named control a click at `point` (window coordinates) would reach.
    QString hitAt(QPoint point) const
    {
        const QWidget* hit = converter->childAt(point);
        // Widgets with no name or a "qt_" name are passed over for their nearest named ancestor.
        // With no child at the point, the result is an empty string.
        while (hit && (hit->objectName().isEmpty() || hit->objectName().startsWith("qt_")))
            hit = hit->parentWidget();
        return hit ? hit->objectName() : QString();
    }

    QDialog mail;
};

} // namespace mensor::testing_support
