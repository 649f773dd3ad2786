#pragma once

#include "converter/category_lists.h"
#include "converter/converter_window.h"
#include "tests/gui/fakes.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace mensor::testing_support {

// The four buttons that act on the result, enabled only while there is one.
inline const char* const kResultButtons[] = {"ButtonTransferTo", "ButtonCopyTo", "ButtonResetTo",
                                             "ButtonViceVersoTo"};

// The entry of the measure `key` in `list`, whatever the language shows.
inline QListWidgetItem* ItemOf(const QListWidget* list, const QString& key)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(kMeasureKeyRole).toString() == key)
            return list->item(row);
    }
    return nullptr;
}

// Clicks the entry of `key`, wherever the language shows it.
inline void ClickMeasure(QListWidget* list, const QString& key)
{
    QListWidgetItem* item = ItemOf(list, key);
    ASSERT_NE(item, nullptr) << key.toStdString();
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A shown converter window on fake seams, its timer stopped so that each test
// runs the ticks itself.
class ConverterTest : public ::testing::Test
{
protected:
    void SetUp() override { open(); }

    // The window anew, its lists and pictures in `language` ("de"; empty: English).
    void open(const QString& language = {})
    {
        converter = std::make_unique<ConverterWindow>(fake.environment(), language);
        support.setObjectName(QStringLiteral("TBeta"));
        converter->setSupportWindow(&support);
        converter->setDecimalSeparator(u'.');
        find<QTimer>("TimerProgress")->stop();
        converter->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(converter.get()));
    }

    template <class T> T* find(const char* name) const
    {
        T* widget = converter->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }

    // Clicks the entry of a list by its text, as a user would.
    void select(const char* list, const QString& text)
    {
        QListWidget* widget = find<QListWidget>(list);
        const QList<QListWidgetItem*> items = widget->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        widget->scrollToItem(items.front());
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                          widget->visualItemRect(items.front()).center());
    }

    int selectedRow(const char* list) const
    {
        const auto items = find<QListWidget>(list)->selectedItems();
        return items.isEmpty() ? -1 : find<QListWidget>(list)->row(items.front());
    }

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            converter->tick();
            // What the tick left for the event loop, as before the next tick.
            QCoreApplication::sendPostedEvents(converter.get(), QEvent::MetaCall);
        }
    }

    QString input() const { return find<QLineEdit>("EditFrom")->text(); }
    QString result() const { return find<QLineEdit>("EditTo")->text(); }
    void setInput(const QString& text) { find<QLineEdit>("EditFrom")->setText(text); }

    void setExactness(int decimals) { find<QScrollBar>("ScrollBarExactness")->setValue(decimals); }

    // Distances, "Rome: Actus" to "Today: Metric Meter", 2 decimals, converted once.
    void showActusInMeters()
    {
        setExactness(2);
        click("RadioButtonDistances");
        select("ListBoxFrom", QStringLiteral("Rome: Actus"));
        select("ListBoxTo", QStringLiteral("Today: Metric Meter"));
        tick();
    }

    FakeEnvironment fake;
    QDialog support;
    std::unique_ptr<ConverterWindow> converter;
};

} // namespace mensor::testing_support
