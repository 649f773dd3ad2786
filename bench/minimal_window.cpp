// The yardstick for start-up and idle cost: a plain Qt Widgets window of the
// converter's size with a label, a button and a list of 60 entries.
//
// With --strips it also shows what the converter's idle cycle must show at
// the least: two 137 x 6 strips that grow or shrink by one unit of 100 every
// 100 ms, each repainting only the columns that changed.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace {

class Strip : public QWidget
{
public:
    explicit Strip(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(137, 6);
    }

    void step()
    {
        if (m_position == 0 || m_position == 100)
            m_step = -m_step;
        const int before = filled();
        m_position += m_step;
        const int after = filled();
        if (after != before)
            update(std::min(before, after), 0, std::abs(after - before), height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkGreen);
        painter.fillRect(0, 0, filled(), height(), Qt::green);
    }

private:
    int filled() const { return width() * m_position / 100; }

    int m_position = 50;
    int m_step = 1;
};

} // namespace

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
    if (QApplication::arguments().contains(QStringLiteral("--strips"))) {
        QTimer* timer = new QTimer(&window);
        for (int i = 0; i < 2; ++i) {
            auto* strip = new Strip(&window);
            layout->addWidget(strip);
            QObject::connect(timer, &QTimer::timeout, strip, &Strip::step);
        }
        timer->start(100);
    }
    window.show();
    if (qEnvironmentVariableIsSet("MENSOR_QUIT_WHEN_SHOWN"))
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
