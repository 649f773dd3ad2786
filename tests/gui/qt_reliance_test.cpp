// Canaries: what our screen-reader support takes from Qt's inner workings
// rather than from its documented interface. Each test states one such
// behaviour of Qt's own widgets; when a Qt upgrade changes it, the test
// fails here, next to the one place that relies on it.
#include "widgets/accessible/container_accessible.h"
#include "widgets/accessible/factory.h"
#include "widgets/accessible/marks.h"
#include "widgets/accessible/qt_line_edit_focus.h"
#include "widgets/qt_list_view.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <gtest/gtest.h>

using namespace mensor;

namespace {

constexpr Qt::FocusReason kReasons[] = {
    Qt::MouseFocusReason,        Qt::TabFocusReason,   Qt::BacktabFocusReason,
    Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::ShortcutFocusReason,
    Qt::MenuBarFocusReason,      Qt::OtherFocusReason,
};

void Send(QWidget& widget, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(&widget, &event);
}

QStringList Names(const QList<QObject*>& objects)
{
    QStringList names;
    for (const QObject* object : objects)
        names << object->objectName();
    return names;
}

// Qt's own description of a plain widget, made here to be asked directly.
struct QtsDescription : QAccessibleWidget
{
    using QAccessibleWidget::QAccessibleWidget;
    ~QtsDescription() override = default;
};

QList<QObject*> Children(QAccessibleInterface& face)
{
    QList<QObject*> children;
    for (int i = 0; i < face.childCount(); ++i)
        children << face.child(i)->object();
    return children;
}

} // namespace

// select_after_focus.cpp holds a field's selection back until its focus has
// been told, by handing the field a focus-in of a reason it selects nothing
// for; it keeps a field's selection on leaving by a focus-out of a reason it
// keeps the selection for.
TEST(QtLineEditFocus, SelectsOnEntryAndDropsOnLeavingForTheReasonsWeExpect)
{
    for (const Qt::FocusReason reason : kReasons) {
        SCOPED_TRACE(int(reason));
        QLineEdit field(QStringLiteral("1234"));
        field.deselect();
        Send(field, QEvent::FocusIn, reason);
        EXPECT_EQ(field.hasSelectedText(), SelectsTextOnEntry(reason))
            << "selected while the focus-in is handled";

        field.selectAll();
        Send(field, QEvent::FocusOut, reason);
        const bool keeps = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        EXPECT_EQ(field.hasSelectedText(), keeps);
    }
}

TEST(QtLineEditFocus, OurFocusEventsLeaveTheSelectionAsItWas)
{
    QLineEdit field(QStringLiteral("1234"));
    field.deselect();
    EnterWithoutSelecting(field);
    EXPECT_FALSE(field.hasSelectedText());
    field.selectAll();
    LeaveKeepingSelection(field);
    EXPECT_TRUE(field.hasSelectedText());
}

// MeasureListBox enters a list without a selection without a current row:
// Qt would put it on the first row, unless told otherwise since the model's
// last reset.
TEST(QtListView, ACurrentIndexOfNoneKeepsTheFirstRowFromBecomingCurrent)
{
    const auto fill = [](QListWidget& list) {
        list.clear();
        list.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    };
    QListWidget list;
    fill(list);
    Send(list, QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_EQ(list.currentRow(), 0) << "what Qt does unless told";

    fill(list);
    KeepNoCurrentRowOnEntry(list);
    Send(list, QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_EQ(list.currentRow(), -1);

    // Refilled, the list has been reset: the call is needed again.
    fill(list);
    Send(list, QEvent::FocusIn, Qt::TabFocusReason);
    EXPECT_EQ(list.currentRow(), 0) << "each entry asks anew";
}

// MeasureListBox tells its current row as the focused child of the list.
TEST(QtListView, AListsAccessibleChildrenAreItsRowsInOrder)
{
    QListWidget list;
    list.addItems(
        {QStringLiteral("Rome: As"), QStringLiteral("Rome: Pes"), QStringLiteral("Rome: Actus")});
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->childCount(), list.count());
    for (int row = 0; row < list.count(); ++row) {
        QAccessibleInterface* child = face->child(AccessibleChildOfRow(list, row));
        ASSERT_NE(child, nullptr) << row;
        EXPECT_EQ(child->text(QAccessible::Name), list.item(row)->text());
    }
}

// A pane, grouping or window lists the children Qt lists for it, which
// leave out windows and Qt's own helpers, less our ornaments.
TEST(QtChildList, AContainerListsQtsOwnChildrenLessTheOrnaments)
{
    InstallAccessibleKinds();
    QWidget panel;
    const auto named = [](QWidget* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    named(new QLabel(QStringLiteral("first"), &panel), "first");
    HideFromAssistiveTechnology(named(new QLabel(&panel), "ornament"));
    named(new QDialog(&panel), "window");
    named(new QFocusFrame(&panel), "focusFrame");
    named(new QMenu(&panel), "menu");
    named(new QLineEdit(&panel), "last");

    QtsDescription qts(&panel);
    EXPECT_EQ(Names(Children(qts)), QStringList({"first", "ornament", "last"}))
        << "what Qt leaves out";

    SetContainerRole(&panel, QAccessible::Pane);
    QAccessibleInterface* ours = QAccessible::queryAccessibleInterface(&panel);
    ASSERT_NE(dynamic_cast<ContainerAccessible*>(ours), nullptr);
    EXPECT_EQ(Names(Children(*ours)), QStringList({"first", "last"}));
    QAccessibleInterface* last =
        QAccessible::queryAccessibleInterface(panel.findChild<QWidget*>(QStringLiteral("last")));
    EXPECT_EQ(ours->indexOfChild(last), 1);
    EXPECT_EQ(ours->indexOfChild(QAccessible::queryAccessibleInterface(
                  panel.findChild<QWidget*>(QStringLiteral("ornament")))),
              -1);
}
