// Canary: the order in which Qt tells assistive technology of a field entered
// with Tab, which select_after_focus.cpp works around. Qt's line edit selects
// its text in its focus-in handler and reports the selection at once;
// QWidget::setFocus() reports the focus only after that handler. Run with a
// live accessibility bridge (qt_focus_order.py); exit status 0 while Qt still
// does so, 1 once it does not, 77 without a bridge.
#include "widgets/accessible/qt_line_edit_focus.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>
#include <vector>

namespace {

struct Told
{
    QAccessible::Event type;
    QObject* object;
};

std::vector<Told>& Record()
{
    static std::vector<Told> told;
    return told;
}

void Listen(QAccessibleEvent* event)
{
    Record().push_back({event->type(), event->object()});
}

// Where `type` was first told of `object`, or -1.
int FirstAt(QAccessible::Event type, const QObject* object)
{
    for (std::size_t i = 0; i < Record().size(); ++i) {
        if (Record()[i].type == type && Record()[i].object == object)
            return int(i);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
        std::puts("SKIPPED: no accessibility bridge became active");
        return 77;
    }
    QAccessible::installUpdateHandler(&Listen);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(QStringLiteral("1"));
    auto* second = new QLineEdit(QStringLiteral("1234"));
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        std::puts("FAILED: the window did not become active");
        return 1;
    }
    first->setFocus(Qt::OtherFocusReason);
    Record().clear();
    second->setFocus(Qt::TabFocusReason);

    const int selection = FirstAt(QAccessible::TextSelectionChanged, second);
    const int focus = FirstAt(QAccessible::Focus, second);
    std::printf("selection told at %d, focus at %d\n", selection, focus);
    if (!mensor::SelectsTextOnEntry(Qt::TabFocusReason) || !second->hasSelectedText()) {
        std::puts("FAILED: a field entered with Tab no longer selects its text");
        return 1;
    }
    if (selection < 0 || focus < 0 || selection > focus) {
        std::puts("FAILED: Qt no longer tells the selection before the focus: "
                  "select_after_focus.cpp may not be needed any more");
        return 1;
    }
    return 0;
}
