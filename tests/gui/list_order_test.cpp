// The measure lists in the user's language: sorted as its readers look names
// up, while conversions, the settings file and the temperature formulas keep
// going by each entry's key and catalogue position.
#include "app/mensor_app.h"
#include "converter/category_lists.h"
#include "tests/gui/converter_fixture.h"
#include "tests/gui/language_scope.h"

#include <QCollator>
#include <QFile>
#include <QRadioButton>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// Gives the key of the first selected row, not its text, so the same expectation holds in whatever
// language the list is shown. With nothing selected it gives an empty string, which fails the
// comparison instead of reading front() of an empty list.
QString SelectedKey(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.front()->data(kMeasureKeyRole).toString();
}

const struct
{
    const char* name;
    LanguageScope::Language language;
    const char* collation; // empty: the catalogue's order
} kLanguages[] = {
    {"English", LanguageScope::English, ""},
    {"German", LanguageScope::German, "de"},
    {"French-like", LanguageScope::FrenchLike, "fr"},
};

} // namespace

// For each language, reads the list as shown, then checks each row's key and caption against its
// stored position, and the order of the rows against a collator.
TEST_F(ConverterTest, ListsAreSortedForTheLanguageAndKeepKeyAndPosition)
{
    for (const auto& c : kLanguages) {
        SCOPED_TRACE(c.name);
        // The catalogue has to be installed before open() makes the window, or the captions would
        // be filled in without it. The scope ends with each pass, so the next language starts from
        // English.
        const LanguageScope scope(c.language);
        open(scope.code());
        click("RadioButtonTemperature"); // a switch refills the lists
        click("RadioButtonDistances");
        const QListWidget* list = find<QListWidget>("ListBoxTo");
        // The keys in catalogue order. A position stored in a row is an index into this list,
        // whatever row it stands in.
        const QStringList& keys = MeasureKeys(mcDistances);
        ASSERT_EQ(list->count(), keys.size());
        QStringList shown;
        QList<int> positions;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem* item = list->item(row);
            const int position = item->data(kMeasurePositionRole).toInt();
            EXPECT_EQ(item->data(kMeasureKeyRole).toString(), keys.value(position)) << row;
            EXPECT_EQ(item->text(), MeasureCaption(keys.value(position))) << row;
            shown << item->text();
            positions << position;
        }
        // Sorting a copy of what is shown and comparing the two asks only whether the list was in
        // order already. The sort is stable, so captions equal but for case keep the order shown
        // and cause no false failure.
        QStringList sorted = shown;
        // Without a collation the copy stays as it is, and the order is judged by the positions
        // further down.
        if (*c.collation) {
            QCollator collator{QLocale(QLatin1StringView(c.collation))};
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            std::stable_sort(sorted.begin(), sorted.end(), collator);
        }
        EXPECT_EQ(shown, sorted);
        // Becomes 0, 1, 2 and so on, which are the positions of a list no language has rearranged.
        QList<int> catalogue(keys.size());
        std::iota(catalogue.begin(), catalogue.end(), 0);
        // A list can also be in order because nothing had to move. Asking for moved positions
        // makes sure that the language had an effect, so the checks above were made on rows that
        // differ from their positions.
        if (*c.collation)
            EXPECT_NE(positions, catalogue) << "the language moves entries";
        else
            EXPECT_EQ(positions, catalogue) << "English shows the designed order";
    }
}

// Rows the language moves: the formula still follows the scales chosen.
TEST_F(ConverterTest, TemperatureFormulasFollowTheScalesInASortedList)
{
    // The scales are named by key, whatever caption the list shows. The results can be worked by
    // hand: 60 °Rø is (60 - 7.5) * 40 / 21 = 100 °C, which is 0 °De, and 33 °N is also 100 °C,
    // which is 80 °Ré.
    const struct
    {
        const char* name;
        LanguageScope::Language language;
        const char* from;
        const char* to;
        const char* input;
        const char* result;
    } cases[] = {
        {"German, Kelvin to Celsius", LanguageScope::German, "Today: Kelvin (°K)",
         "Today: Celsius (°C)", "0", "-273.15"},
        {"German, Rømer to Delisle", LanguageScope::German, "Today: Rømer (°Rø)",
         "Today: Delisle (°De)", "60", "0.00"},
        {"French-like, Kelvin to Celsius", LanguageScope::FrenchLike, "Today: Kelvin (°K)",
         "Today: Celsius (°C)", "0", "-273.15"},
        {"French-like, Celsius to Kelvin", LanguageScope::FrenchLike, "Today: Celsius (°C)",
         "Today: Kelvin (°K)", "-300", "-26.85"},
        {"French-like, Newton to Réaumur", LanguageScope::FrenchLike, "Today: Newton (°N)",
         "Today: Réaumur (°Ré)", "33", "80.00"},
    };
    setExactness(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LanguageScope scope(c.language);
        open(scope.code());
        setExactness(2);
        // Going by way of another category makes the next click a real switch, which refills the
        // temperature lists.
        click("RadioButtonAreas");
        click("RadioButtonTemperature");
        ClickMeasure(find<QListWidget>("ListBoxFrom"), QString::fromUtf8(c.from));
        ClickMeasure(find<QListWidget>("ListBoxTo"), QString::fromUtf8(c.to));
        setInput(QLatin1StringView(c.input));
        tick();
        EXPECT_EQ(result(), QLatin1StringView(c.result));
    }
}

TEST_F(ConverterTest, ViceVersaSwapsTheMeasuresOfAGermanList)
{
    const LanguageScope german(LanguageScope::German);
    // Without the German catalogue the keys could still match, but the translated caption checked
    // below could not appear, so the test stops here with the real cause.
    ASSERT_TRUE(german.loaded);
    open(german.code());
    setExactness(2);
    click("RadioButtonDistances");
    auto* from = find<QListWidget>("ListBoxFrom");
    auto* to = find<QListWidget>("ListBoxTo");
    ClickMeasure(from, QStringLiteral("Rome: Actus"));
    ClickMeasure(to, QStringLiteral("Today: Metric Meter"));
    tick();
    // Both results fit an amount of 1: one actus is 35.52 m, and after the swap one metre is 1 /
    // 35.52 = 0.028 actus, shown as 0.03 with two decimals.
    ASSERT_EQ(result(), "35.52");
    click("ButtonViceVersoTo");
    EXPECT_EQ(SelectedKey(from), "Today: Metric Meter");
    EXPECT_EQ(SelectedKey(to), "Rome: Actus");
    // The key alone would not show that the row is still translated, so the caption is checked
    // too.
    EXPECT_EQ(from->selectedItems().value(0)->text(), "Heute: Meter");
    tick();
    EXPECT_EQ(result(), "0.03");
}

namespace {

// A run of the whole program on the fake environment's settings file.
class ListSettingsTest : public ::testing::Test
{
protected:
    // A file that cannot be opened gives no lines, which the caller's check of the count reports.
    // The split is at the line feed only, so a carriage return would stay on the line; callers
    // trim before they read a number.
    QList<QByteArray> savedLines() const
    {
        QFile file(fake.settingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    }

    FakeEnvironment fake;
};

} // namespace

// A file written in one language selects the same measures in another.
TEST_F(ListSettingsTest, SelectionsReadTheSameInEveryLanguage)
{
    const struct
    {
        const char* name;
        LanguageScope::Language written;
        LanguageScope::Language read;
        const char* category;
        const char* from;
        const char* to;
    } cases[] = {
        {"German, then English", LanguageScope::German, LanguageScope::English,
         "RadioButtonDistances", "Today: Metric Meter", "Rome: Actus"},
        {"German, then French-like", LanguageScope::German, LanguageScope::FrenchLike,
         "RadioButtonDistances", "Egypt: Remen", "Greece: Pēchys Basilēïos"},
        {"French-like, then German", LanguageScope::FrenchLike, LanguageScope::German,
         "RadioButtonTemperature", "Today: Kelvin (°K)", "Today: Rømer (°Rø)"},
        {"English, then German", LanguageScope::English, LanguageScope::German, "RadioButtonAreas",
         "Today: Metric Square Meter", "Rome: Iugerum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file, so a selection left by the case before cannot pass for
        // this one's.
        QFile::remove(fake.settingsFile);
        // Taken from the running program after the click, so the table needs no second column that
        // pairs buttons with categories.
        TMeasureCategory category = mcNone;
        {
            // Declared before the program, so the catalogue is removed only after the windows are
            // gone. The block ends both before the second language is installed.
            const LanguageScope scope(c.written);
            Mensor mensor(fake.environment(), Installation{}, scope.code());
            mensor.start();
            auto* button = mensor.converter.findChild<QRadioButton*>(QLatin1String(c.category));
            QTest::mouseClick(button, Qt::LeftButton);
            category = mensor.converter.usage().CurrentCategory;
            ClickMeasure(mensor.converter.findChild<QListWidget*>("ListBoxFrom"),
                         QString::fromUtf8(c.from));
            ClickMeasure(mensor.converter.findChild<QListWidget*>("ListBoxTo"),
                         QString::fromUtf8(c.to));
            mensor.shutDown();
        }
        const QList<QByteArray> lines = savedLines();
        // The fifth and sixth lines are read by index below, so a shorter file must stop the test
        // here.
        ASSERT_GE(lines.size(), 6);
        const QStringList& keys = MeasureKeys(category);
        EXPECT_EQ(lines[4].trimmed().toInt(), keys.indexOf(QString::fromUtf8(c.from)))
            << "the catalogue position, whatever row showed it";
        EXPECT_EQ(lines[5].trimmed().toInt(), keys.indexOf(QString::fromUtf8(c.to)));

        const LanguageScope scope(c.read);
        // This run is never started: the selections must be in place as soon as the program is
        // constructed.
        Mensor mensor(fake.environment(), Installation{}, scope.code());
        EXPECT_EQ(SelectedKey(mensor.converter.findChild<QListWidget*>("ListBoxFrom")),
                  QString::fromUtf8(c.from));
        EXPECT_EQ(SelectedKey(mensor.converter.findChild<QListWidget*>("ListBoxTo")),
                  QString::fromUtf8(c.to));
        mensor.shutDown();
    }
}
