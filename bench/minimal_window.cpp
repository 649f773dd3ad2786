// The yardstick for start-up: a plain Qt Widgets window of the converter's
// size, ending as soon as it is shown, like Mensor2 under the same switch.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(405, 648);
    window.show();
    if (qEnvironmentVariableIsSet("MENSOR_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
