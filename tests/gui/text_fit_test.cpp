// Every caption of every window fits in every language the program ships, and
// in a pseudo-language that makes every text 40 % longer; the pseudo-language
// also shows that every text on screen comes from a translation.
#include "app/mensor_app.h"
#include "app/translation_choice.h"
#include "converter/chrome/about_panel.h"
#include "tests/gui/fakes.h"
#include "tests/gui/pseudo_language.h"
#include "widgets/accessible/marks.h"
#include "widgets/flat_color_button.h"
#include "widgets/glossy_button.h"
#include "widgets/picture.h"
#include "widgets/text_fit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace mensor;
using namespace mensor::testing_support;

namespace {

// A caption as its control draws it: text, font, the room it is drawn in
// (control coordinates), its alignment there, and whether it wraps.
struct Caption
{
    QString text;
    QFont font;
    QRect room;
    Qt::Alignment alignment;
    bool wraps = false;
};

QRect ButtonContents(const QAbstractButton* button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return button->style()->subElementRect(element, &option, button);
}

std::optional<Caption> CaptionOf(const QWidget* widget)
{
    if (const auto* glossy = qobject_cast<const GlossyButton*>(widget)) {
        const CaptionFit fit = glossy->captionFit();
        return Caption{glossy->text(), fit.font, glossy->captionRoom(), Qt::AlignCenter, fit.wraps};
    }
    if (const auto* flat = qobject_cast<const FlatColorButton*>(widget)) {
        const CaptionFit fit = flat->captionFit();
        return Caption{flat->text(), fit.font, flat->captionRoom(), Qt::AlignCenter, fit.wraps};
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        const int margin = label->margin();
        return Caption{label->text(), label->font(),
                       label->contentsRect().adjusted(margin, margin, -margin, -margin),
                       label->alignment(), label->wordWrap()};
    }
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        return Caption{radio->text(), radio->font(),
                       ButtonContents(radio, QStyle::SE_RadioButtonContents),
                       Qt::AlignLeft | Qt::AlignVCenter};
    }
    if (const auto* push = qobject_cast<const QPushButton*>(widget)) {
        QRect room = ButtonContents(push, QStyle::SE_PushButtonContents);
        if (!push->icon().isNull())
            room.setLeft(room.left() + push->iconSize().width() + 4);
        return Caption{push->text(), push->font(), room, Qt::AlignCenter};
    }
    return std::nullopt;
}

// The rectangle the caption's letters take, in window coordinates.
QRect Drawn(const QWidget* widget, const Caption& caption)
{
    const QFontMetrics metrics(caption.font);
    // Wrapped, the blank leading under the last line does not count.
    const QSize needed =
        caption.wraps
            ? metrics
                  .boundingRect(QRect(0, 0, caption.room.width(), 100000),
                                Qt::TextWordWrap | Qt::TextShowMnemonic, caption.text)
                  .size()
                  .shrunkBy({0, 0, 0, std::max(0, metrics.leading())})
            : QSize(metrics.size(Qt::TextShowMnemonic, caption.text).width(), metrics.height());
    const QRect inside =
        QStyle::alignedRect(Qt::LeftToRight, caption.alignment, needed, caption.room);
    return inside.translated(widget->mapTo(widget->window(), QPoint()));
}

bool Named(const QWidget* widget)
{
    return !widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_");
}

// On screen: visible and of some size (the screen reader's announcer is not).
bool Shown(const QWidget* widget)
{
    return Named(widget) && widget->isVisible() && !widget->size().isEmpty();
}

// What a caption must leave free: other controls, and other captions' letters.
std::optional<QRect> Obstacle(const QWidget* widget)
{
    if (!Shown(widget))
        return std::nullopt;
    if (const std::optional<Caption> caption = CaptionOf(widget))
        return Drawn(widget, *caption);
    const bool control =
        qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
        qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QScrollBar*>(widget);
    if (!control)
        return std::nullopt;
    // Not where a panel in front of it (the open about panel) covers it.
    const QRect place(widget->mapTo(widget->window(), QPoint()), widget->size());
    const QWidget* seen = widget->window()->childAt(place.center());
    if (seen && seen != widget && !widget->isAncestorOf(seen))
        return std::nullopt;
    return place;
}

// Texts that run past their control by design: the help line scrolls.
bool Scrolls(const QWidget* widget)
{
    return widget->objectName().startsWith(u"JLabelHelp");
}

// Every visible caption of `window` whole, inside its parent, clear of the
// other controls; the faults, one a line.
QStringList CutCaptions(const QWidget* window)
{
    QStringList faults;
    const QList<const QWidget*> widgets = window->findChildren<const QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!Shown(widget) || Scrolls(widget))
            continue;
        const std::optional<Caption> caption = CaptionOf(widget);
        if (!caption)
            continue;
        const QString name = widget->objectName() + QStringLiteral(" \"") + caption->text +
                             QStringLiteral("\" at ") +
                             QString::number(caption->font.pointSizeF()) + QStringLiteral(" pt");
        const QRect drawn = Drawn(widget, *caption);
        const QRect room = caption->room.translated(widget->mapTo(window, QPoint()));
        if (!room.contains(drawn)) {
            faults << name + QStringLiteral(" needs %1x%2, has %3x%4")
                                 .arg(drawn.width())
                                 .arg(drawn.height())
                                 .arg(room.width())
                                 .arg(room.height());
            continue;
        }
        const QWidget* parent = widget->parentWidget();
        if (!QRect(parent->mapTo(window, QPoint()), parent->size()).contains(drawn))
            faults << name + QStringLiteral(" runs out of ") + parent->objectName();
        for (const QWidget* other : widgets) {
            if (other == widget || other->isAncestorOf(widget) || widget->isAncestorOf(other) ||
                Scrolls(other))
                continue;
            const std::optional<QRect> obstacle = Obstacle(other);
            if (obstacle && obstacle->intersects(drawn))
                faults << name + QStringLiteral(" overlaps ") + other->objectName();
        }
    }
    return faults;
}

// Where 40 % more than English is more than the fixed window holds even at
// the floor: the right column of category buttons (73 pixels beside the
// indicator, 78 needed), and two texts that would need a third of a line
// more. Every shipped language fits them; the pseudo-language shows the rest.
const char* const kPseudoOverflows[] = {"RadioButtonDry", "RadioButtonTemperature", "LabelFrom",
                                        "LabelNote"};

// The place and size of each control in a window's design file, by name.
QHash<QString, QRect> DesignedGeometry(const QString& uiFile)
{
    QFile file(uiFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << uiFile.toStdString();
    QXmlStreamReader xml(&file);
    QHash<QString, QRect> places;
    QStringList widgets; // the names of the open <widget> elements
    QString property;
    QRect rect;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView tag = xml.name();
        if (xml.isStartElement()) {
            if (tag == u"widget")
                widgets << xml.attributes().value(QStringLiteral("name")).toString();
            else if (tag == u"property")
                property = xml.attributes().value(QStringLiteral("name")).toString();
            else if (property == u"geometry" && tag == u"x")
                rect.moveLeft(xml.readElementText().toInt());
            else if (property == u"geometry" && tag == u"y")
                rect.moveTop(xml.readElementText().toInt());
            else if (property == u"geometry" && tag == u"width")
                rect.setWidth(xml.readElementText().toInt());
            else if (property == u"geometry" && tag == u"height")
                rect.setHeight(xml.readElementText().toInt());
        } else if (xml.isEndElement()) {
            if (tag == u"widget" && !widgets.isEmpty())
                widgets.removeLast();
            else if (tag == u"property" && property == u"geometry" && !widgets.isEmpty()) {
                places.insert(widgets.last(), rect);
                property.clear();
                rect = {};
            } else if (tag == u"property")
                property.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_FALSE(places.isEmpty()) << uiFile.toStdString();
    return places;
}

// Where the window moves a control itself, whatever the language: the help
// line and its shade scroll across the window.
const char* const kMovedByDesign[] = {"JLabelHelp", "JLabelHelpShade"};

// In English, the design's own language, every caption keeps its font and
// every control the place and room its design file gives it: nothing
// shrank, wrapped, moved or widened. (Captions the window sizes to their
// text may be narrower than their room.)
QStringList ChangedFromTheDesign(const QWidget* window, const QString& uiFile)
{
    const QHash<QString, QRect> designed = DesignedGeometry(uiFile);
    QStringList changes;
    for (const QWidget* widget : window->findChildren<const QWidget*>()) {
        const QString name = widget->objectName();
        if (const auto* glossy = qobject_cast<const GlossyButton*>(widget)) {
            if (glossy->captionFit().font != glossy->font() || glossy->captionFit().wraps)
                changes << name + QStringLiteral(" draws its caption smaller");
        } else if (const auto* flat = qobject_cast<const FlatColorButton*>(widget)) {
            if (flat->captionFit().font != flat->font() || flat->captionFit().wraps)
                changes << name + QStringLiteral(" draws its caption smaller");
        }
        const auto place = designed.constFind(name);
        if (place != designed.cend() &&
            std::none_of(std::begin(kMovedByDesign), std::end(kMovedByDesign),
                         [&](const char* moved) { return name == QLatin1String(moved); }) &&
            (place->left() != widget->x() || place->width() < widget->width()))
            changes << name + QStringLiteral(" moved or is wider");
        const QVariant font = widget->property("mensorDesignedFont");
        if (font.isValid() && font.value<QFont>() != widget->font())
            changes << name + QStringLiteral(" has a smaller font");
    }
    return changes;
}

// A window's design file, beside its class.
QString DesignFile(const QString& name)
{
    return QStringLiteral(MENSOR_SOURCE_DIR "/") + name + QStringLiteral(".ui");
}

std::string Lines(QStringList faults)
{
    if (QString::fromStdString(
            ::testing::UnitTest::GetInstance()->current_test_info()->value_param())
            .contains(QLatin1String(kPseudo))) {
        for (const char* name : kPseudoOverflows)
            faults.removeIf([name](const QString& fault) {
                return fault.startsWith(QLatin1String(name) + u' ');
            });
    }
    return faults.join(u'\n').toStdString();
}

// The program's four windows in one language.
class TextFit : public ::testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        translator = CatalogueOf(GetParam());
        ASSERT_NE(translator, nullptr) << "no catalogue " << GetParam();
        QCoreApplication::installTranslator(translator.get());
        // The about and support pictures have words in them too.
        const QString language =
            GetParam() != kPseudo ? QString::fromStdString(GetParam()) : QString();
        mensor = std::make_unique<Mensor>(fake.environment(), SampleInstallation(), language);
        mensor->converter.findChild<QTimer*>(QStringLiteral("TimerProgress"))->stop();
    }
    void TearDown() override
    {
        mensor.reset();
        QCoreApplication::removeTranslator(translator.get());
    }

    void show(QWidget& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    template <class T> T* find(const char* name) const
    {
        T* widget = mensor->converter.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
    void slideAbout()
    {
        AboutPanel* about = mensor->converter.findChild<AboutPanel*>();
        for (int step = 0; step < 29; ++step)
            about->slideStep();
    }
    // Kept under the build folder, for a look at each window in each language.
    void keepPicture(QWidget& window, const char* name) { KeepPicture(window, GetParam(), name); }

    FakeEnvironment fake;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<Mensor> mensor;
};

TEST_P(TextFit, EveryCaptionOfEveryWindowFits)
{
    ConverterWindow& converter = mensor->converter;
    show(converter);
    // Each category chosen in turn: the chosen one's caption is bold.
    for (QRadioButton* category : find<QWidget>("GroupBoxFrom")->findChildren<QRadioButton*>()) {
        if (category->isHidden())
            continue;
        category->click();
        EXPECT_EQ(Lines(CutCaptions(&converter)), "") << category->objectName().toStdString();
    }
    for (int decimals : {0, 1, 10}) {
        find<QScrollBar>("ScrollBarExactness")->setValue(decimals);
        EXPECT_EQ(Lines(CutCaptions(&converter)), "") << decimals << " decimals";
    }
    keepPicture(converter, "converter");
    // The other captions of the buttons, and the links of the about panel.
    click("ButtonHelp");
    click("ButtonTop");
    click("ButtonAbout");
    slideAbout();
    EXPECT_EQ(Lines(CutCaptions(&converter)), "") << "help, about and stay-on-top shown";
    keepPicture(converter, "converter-about");
    click("ButtonTop");

    const struct
    {
        QDialog* window;
        const char* name;
    } sideWindows[] = {
        {&mensor->support, "support"},
        {&mensor->note, "note"},
        {&mensor->suggestion, "suggestion"},
    };
    const auto sideDesign = [](const char* name) {
        return DesignFile(QStringLiteral("side/%1_window").arg(QLatin1String(name)));
    };
    if (GetParam() == "en") {
        EXPECT_EQ(Lines(ChangedFromTheDesign(
                      &converter, DesignFile(QStringLiteral("converter/converter_window")))),
                  "");
    }
    for (const auto& side : sideWindows) {
        show(*side.window);
        EXPECT_EQ(Lines(CutCaptions(side.window)), "") << side.name;
        if (GetParam() == "en") {
            EXPECT_EQ(Lines(ChangedFromTheDesign(side.window, sideDesign(side.name))), "")
                << side.name;
        }
        keepPicture(*side.window, side.name);
        side.window->hide();
    }
}

// The letters of `text` outside the pseudo-language's markers: what no
// translation gave.
QString Unmarked(const QString& text)
{
    QString rest;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose)
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            rest += c;
    }
    return std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); })
               ? rest.trimmed()
               : QString();
}

// Shown as they stand in every language: the program's and the project's
// names, the installation's maker and address, the address field's stored
// default (the settings file's text), and the close button's "X".
const char* const kAsTheyStand[] = {
    "TAlpha.windowTitle", "LabelTitle.text", "GlowLabel1.text",
    "GlowLabel2.text",    "GlowLabel3.text", "LabelURL_QX.text",
    "LabelEMAIL_RW.text", "EditEMail.text",  "ButtonClose.text",
};

// Every text, hint and accessible name of `window` and its controls (list
// entries too) that carries letters no translation gave.
QStringList Untranslated(QWidget* window)
{
    QStringList faults;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        QList<std::pair<const char*, QString>> texts = {
            {"toolTip", widget->toolTip()},
            {"accessibleName", widget->accessibleName()},
            {"accessibleDescription", widget->accessibleDescription()},
            {"text", widget->property("text").toString()},
            {"title", widget->property("title").toString()},
            {"placeholderText", widget->property("placeholderText").toString()},
        };
        if (widget == window)
            texts.append({"windowTitle", widget->windowTitle()});
        if (const auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int row = 0; row < list->count(); ++row) {
                texts.append({"item", list->item(row)->text()});
                texts.append({"item toolTip", list->item(row)->toolTip()});
            }
        }
        for (const auto& [what, text] : texts) {
            const QString where = widget->objectName() + u'.' + QLatin1String(what);
            const bool stands =
                std::any_of(std::begin(kAsTheyStand), std::end(kAsTheyStand),
                            [&](const char* name) { return where == QLatin1String(name); });
            // Hidden from screen readers, an ornament's name is never read.
            const bool unread = IsDecoration(widget) && qstrcmp(what, "accessibleName") == 0;
            if (!stands && !unread && !Unmarked(text).isEmpty())
                faults << where + QStringLiteral(": ") + text;
        }
    }
    return faults;
}

TEST(PseudoLanguage, EveryTextOfEveryWindowComesFromATranslation)
{
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    {
        FakeEnvironment fake;
        Mensor mensor(fake.environment(), SampleInstallation());
        mensor.converter.findChild<QTimer*>(QStringLiteral("TimerProgress"))->stop();
        mensor.converter.show();
        // A category's measures in the lists, and every window's texts as shown.
        mensor.converter.findChild<QRadioButton*>(QStringLiteral("RadioButtonAreas"))->click();
        for (QWidget* window :
             {static_cast<QWidget*>(&mensor.converter), static_cast<QWidget*>(&mensor.support),
              static_cast<QWidget*>(&mensor.note), static_cast<QWidget*>(&mensor.suggestion)}) {
            window->show();
            EXPECT_EQ(Untranslated(window).join(u'\n').toStdString(), "")
                << window->objectName().toStdString();
            if (window != &mensor.converter)
                window->hide();
        }
    }
    QCoreApplication::removeTranslator(&pseudo);
}

// Each control is fitted from the designed sizes of its neighbours: the
// outcome does not depend on which was fitted first, fitting again changes
// nothing, neighbours never overlap, and a widget without a caption of the
// toolkit's own is left alone.
TEST(CaptionFitting, OrderOfFittingDoesNotMatter)
{
    const QString longer = QStringLiteral("A caption far too long for its label");
    const auto fitted = [&](bool leftFirst, bool again) {
        QWidget parent;
        parent.resize(300, 40);
        auto* left = new QLabel(longer, &parent);
        auto* right = new QLabel(longer, &parent);
        left->setAlignment(Qt::AlignCenter);
        right->setAlignment(Qt::AlignCenter);
        left->setGeometry(40, 10, 80, 14);
        right->setGeometry(180, 10, 80, 14);
        const QFont font = QApplication::font();
        QLabel* first = leftFirst ? left : right;
        QLabel* second = leftFirst ? right : left;
        FitControlCaption(first, font);
        FitControlCaption(second, font);
        if (again)
            FitControlCaption(first);
        return std::pair{left->geometry(), right->geometry()};
    };
    const auto leftFirst = fitted(true, false);
    EXPECT_EQ(fitted(false, false), leftFirst);
    EXPECT_EQ(fitted(true, true), leftFirst);
    EXPECT_EQ(fitted(false, true), leftFirst);
    EXPECT_FALSE(leftFirst.first.intersects(leftFirst.second));
    EXPECT_GT(leftFirst.first.width(), 80) << "widened into the free room";
    EXPECT_GT(leftFirst.second.width(), 80);

    QWidget parent;
    auto* field = new QLineEdit(QStringLiteral("text"), &parent);
    field->setGeometry(10, 10, 50, 20);
    FitControlCaption(field, QApplication::font());
    EXPECT_EQ(field->geometry(), QRect(10, 10, 50, 20));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(Languages()),
                         [](const auto& info) { return info.param; });

} // namespace
