#include "converter/core/cycle_rules.h"

#include "conversion/number_text.h"

#include <QCoreApplication>

namespace mensor {

int StepActivity(int position, int& step)
{
    if (position >= 100 || position <= 0)
        step = -step;
    return position + step;
}

bool AcceptsTypedCharacter(QChar typed, const QString& text, int caret, QChar separator)
{
    constexpr QChar kBackspace(8);
    constexpr QChar kMinus(u'-');
    if (typed == kBackspace || (typed >= u'0' && typed <= u'9'))
        return true;
    if (typed == separator)
        return !text.contains(separator);
    if (typed == kMinus)
        return !text.contains(kMinus) && caret == 0;
    return false;
}

QString WithDecimalSeparator(QString text, QChar separator)
{
    text.replace(u'.', separator);
    text.replace(u',', separator);
    return text;
}

std::optional<QString> ClipboardOffer(const QString& clipboardText, QChar separator)
{
    if (clipboardText.isEmpty())
        return std::nullopt;
    QString offer = WithDecimalSeparator(clipboardText, separator);
    if (!IsNumber(offer.toStdString(), QString(separator).toStdString()))
        return std::nullopt;
    return offer;
}

QString ExactnessText(int decimals)
{
    //: Beside the exactness bar, about 90 pixels wide; %n is 0 to 10.
    return QCoreApplication::translate("mensor::Exactness", "up to %n decimal(s)", nullptr,
                                       decimals);
}

} // namespace mensor
