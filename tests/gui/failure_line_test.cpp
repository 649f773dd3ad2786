// The failure line under the result buttons holds two lines. A message too
// long for them is shortened in what it quotes (the measure's name, the typed
// value), never in its own words, in every language the program speaks and
// in the pseudo-language that makes every text longer.
#include "conversion/category.h"
#include "converter/category_lists.h"
#include "tests/gui/converter_fixture.h"
#include "tests/gui/pseudo_language.h"
#include "widgets/text_fit.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

class FailureLine : public ConverterTest, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        translator = CatalogueOf(GetParam());
        ASSERT_NE(translator, nullptr) << "no catalogue " << GetParam();
        QCoreApplication::installTranslator(translator.get());
        ConverterTest::SetUp();
    }
    void TearDown() override
    {
        converter.reset();
        QCoreApplication::removeTranslator(translator.get());
    }

    QLabel* line() const { return find<QLabel>("LabelCycleMessage"); }
    QSize box() const { return line()->contentsRect().size(); }

    void selectKey(const char* list, const QString& key)
    {
        ClickMeasure(find<QListWidget>(list), key);
    }

    // `shown` fits the line's box as drawn in its font, and keeps every word
    // of `pattern` outside its "%1", "%2" whole.
    void expectWholeSentence(const QString& shown, const QString& pattern) const
    {
        const QFontMetrics metrics(line()->font());
        const QStringList lines = shown.split(u'\n');
        EXPECT_LE(lines.size(), box().height() / metrics.lineSpacing()) << shown.toStdString();
        for (const QString& drawn : lines)
            EXPECT_LE(metrics.horizontalAdvance(drawn), box().width()) << drawn.toStdString();
        const QString joined = lines.join(u' ');
        for (const QString& words : pattern.split(QRegularExpression(QStringLiteral("%\\d")))) {
            if (!words.trimmed().isEmpty()) {
                EXPECT_TRUE(joined.contains(words.trimmed()))
                    << "«" << words.trimmed().toStdString() << "» is cut in «"
                    << joined.toStdString() << "»";
            }
        }
    }

    void keepPicture(const char* name) { KeepPicture(*converter, GetParam(), name); }

    std::unique_ptr<QTranslator> translator;
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("mensor::Conversion", text);
}

// The widest of `texts` as the line draws them.
QString Widest(const QStringList& texts, const QFont& font)
{
    const QFontMetrics metrics(font);
    QString widest;
    for (const QString& text : texts) {
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    }
    return widest;
}

TEST_P(FailureLine, MeasureWithoutAFactorKeepsTheReason)
{
    setExactness(2);
    click("RadioButtonWeights");
    selectKey("ListBoxFrom", QStringLiteral("Rome: Libra"));
    selectKey("ListBoxTo", QStringLiteral("Greece: Medimnos"));
    tick();
    const QString pattern = Translated("'%1' has no factor in %2 and cannot be converted");
    expectWholeSentence(line()->text(), pattern);
    keepPicture("failure-no-factor");
    EXPECT_TRUE(
        line()->accessibleName().contains(MeasureCaption(QStringLiteral("Greece: Medimnos"))))
        << "the name is whole for screen readers";

    // The longest name and category of this language in the same sentence.
    QStringList names;
    QStringList categories;
    for (TMeasureCategory category : kAllCategories) {
        categories << CategoryName(category);
        for (const QString& key : MeasureKeys(category))
            names << MeasureCaption(key);
    }
    expectWholeSentence(
        FitIntoBox(pattern, {Widest(names, line()->font()), Widest(categories, line()->font())},
                   line()->font(), box()),
        pattern);
}

TEST_P(FailureLine, LongTypedValueKeepsTheReason)
{
    setExactness(2);
    click("RadioButtonDistances");
    selectKey("ListBoxFrom", QStringLiteral("Rome: Actus"));
    selectKey("ListBoxTo", QStringLiteral("Today: Metric Meter"));
    tick();
    const QString typed = QString(60, u'4') + u'x';
    setInput(typed);
    tick();
    expectWholeSentence(line()->text(), Translated("'%1' is not a valid floating point value"));
    keepPicture("failure-long-value");
    EXPECT_TRUE(line()->text().contains(QChar(0x2026))) << "the value gave way";
    EXPECT_TRUE(line()->toolTip().contains(typed)) << "the tooltip keeps it whole";
}

INSTANTIATE_TEST_SUITE_P(Languages, FailureLine, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

} // namespace

// A typed "%2" is no place for another argument, and arguments that fit
// stay whole.
TEST(FailureLineText, ArgumentsGoInOnce)
{
    EXPECT_EQ(
        WithArguments(QStringLiteral("'%1' in %2"), {QStringLiteral("%2"), QStringLiteral("x")}),
        QStringLiteral("'%2' in x"));
    EXPECT_EQ(WithArguments(QStringLiteral("100 %"), {}), QStringLiteral("100 %"));
    const QFont font = QApplication::font();
    EXPECT_EQ(FitIntoBox(QStringLiteral("'%1' fails"), {QStringLiteral("12")}, font, {400, 40}),
              QStringLiteral("'12' fails"));
}
