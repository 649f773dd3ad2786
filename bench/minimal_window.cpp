// The yardstick for start-up and idle cost: a plain Qt Widgets window of the
// converter's size with a label, a button and a list of 60 entries.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.resize(405, 648);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A plain window"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("Button"), &window));
    auto* list = new QListWidget(&window);
    for (int i = 1; i <= 60; ++i)
        list->addItem(QStringLiteral("Entry %1").arg(i));
    layout->addWidget(list);
    window.show();
    if (qEnvironmentVariableIsSet("MENSOR_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
