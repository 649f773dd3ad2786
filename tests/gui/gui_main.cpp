// Runs the GUI tests inside one QApplication, on the offscreen platform unless
// the caller chose another.
#include "app/mensor_app.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // In English whatever the machine's language: the tests compare texts.
    mensor::ConfigureApplication({QStringLiteral("en")});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
