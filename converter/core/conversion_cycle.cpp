#include "converter/core/conversion_cycle.h"

#include "conversion/calculate.h"
#include "converter/core/cycle_rules.h"

#include <QCoreApplication>
#include <string>

namespace mensor {

namespace {

QString Translated(const char* context, const std::string& english)
{
    return QCoreApplication::translate(context, english.c_str());
}

// A failure in the user's language; the command-line converter keeps the
// English texts of the conversion.
QString FailureText(const CalcResult& result, const CycleInput& in, TMeasureCategory category)
{
    switch (result.error) {
    case ConversionError::InvalidNumber:
        //: %1 is the typed value as it stands.
        return QCoreApplication::translate("mensor::Conversion",
                                           "'%1' is not a valid floating point value")
            .arg(in.input);
    case ConversionError::DivisionByZero:
        return QCoreApplication::translate("mensor::Conversion", "Floating point division by zero");
    case ConversionError::Overflow:
        return QCoreApplication::translate("mensor::Conversion", "Floating point overflow");
    case ConversionError::NoFactor: {
        const QString key = HasFactor(category, in.fromKey.toStdString()) ? in.toKey : in.fromKey;
        //: %1 is a measure as the list shows it, %2 its category.
        return QCoreApplication::translate("mensor::Conversion",
                                           "'%1' has no factor in %2 and cannot be converted")
            .arg(Translated("Measure", key.toStdString()),
                 Translated("Category", std::string(CategoryCaption(category))));
    }
    case ConversionError::None:
        break;
    }
    return QString::fromStdString(result.message);
}

} // namespace

int ConversionCycle::stepActivity(int position)
{
    return StepActivity(position, m_progressStep);
}

CycleConversion ConversionCycle::convert(const CycleInput& in)
{
    if (in.input.isEmpty() || !IsCategory(in.category) || in.fromPosition < 0 || in.toPosition < 0)
        return {};
    // The conversion keys its tables by the measures' English names in UTF-8.
    const std::string source = in.fromKey.toStdString();
    const std::string target = in.toKey.toStdString();
    const std::string input = in.input.toStdString();
    const std::string separator = QString(m_separator).toStdString();
    const auto category = static_cast<TMeasureCategory>(in.category);
    const CalcResult result = Calculate({.category = category,
                                         .source = source,
                                         .target = target,
                                         .sourcePos = in.fromPosition,
                                         .targetPos = in.toPosition,
                                         .input = input,
                                         .decimals = in.decimals,
                                         .decimalSeparator = separator});
    CycleConversion conversion;
    QString message;
    if (result.ok()) {
        conversion.outcome = CycleConversion::Outcome::Converted;
        conversion.text = QString::fromLatin1(result.text);
    } else {
        conversion.outcome = CycleConversion::Outcome::Failed;
        conversion.text = message = FailureText(result, in, category);
    }
    conversion.messageChanged = message != m_message;
    m_message = message;
    return conversion;
}

PasteOffer ConversionCycle::watchClipboard(const QString& clipboardText)
{
    if (m_clipboardSeen == clipboardText)
        return {};
    m_clipboardSeen = clipboardText;
    return {.changed = true, .number = ClipboardOffer(clipboardText, m_separator)};
}

} // namespace mensor
