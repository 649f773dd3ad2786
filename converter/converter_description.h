#pragma once

class QObject;
class QWidget;

namespace Ui {
class ConverterWindow;
}

namespace mensor {

class Announcer;
class Clock;
class CategorySwitch;
class ResultTeller;

// What assistive technology is told about the converter window: panels as
// panes and groups, ornaments left out, symbols and twin captions named in
// words, each category button's place among the shown ones. `announcer`
// says the help line, the about text and the restored colours as they come.
void DescribeConverterWindow(QWidget& window, Ui::ConverterWindow& ui,
                             const CategorySwitch& categories, Announcer& announcer);

// Tells a screen reader the result that settles after the user's own action
// on the value, the lists, the exactness or the buttons.
ResultTeller* TellResultsOfUserActions(Ui::ConverterWindow& ui, Announcer& announcer, Clock& clock,
                                       QObject* parent);

} // namespace mensor
