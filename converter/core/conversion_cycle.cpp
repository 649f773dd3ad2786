#include "converter/core/conversion_cycle.h"

#include "conversion/calculate.h"
#include "converter/core/cycle_rules.h"

#include <QCoreApplication>
#include <string>
#include <utility>

namespace mensor {

namespace {

QString Translated(const char* context, const std::string& english)
{
    return QCoreApplication::translate(context, english.c_str());
}

FailureMessage WithText(QString pattern, QStringList arguments)
{
    FailureMessage failure{
        .text = {}, .pattern = std::move(pattern), .arguments = std::move(arguments)};
    // One pass: a typed "%2" stays as typed.
    failure.text = failure.arguments.size() == 2
                       ? failure.pattern.arg(failure.arguments.at(0), failure.arguments.at(1))
                   : failure.arguments.size() == 1 ? failure.pattern.arg(failure.arguments.at(0))
                                                   : failure.pattern;
    return failure;
}

// A failure in the user's language; the command-line converter keeps the
// English texts of the conversion.
FailureMessage Failure(const CalcResult& result, const CycleInput& in, TMeasureCategory category)
{
    switch (result.error) {
    case ConversionError::InvalidNumber:
        //: %1 is the typed value as it stands.
        return WithText(QCoreApplication::translate("mensor::Conversion",
                                                    "'%1' is not a valid floating point value"),
                        {in.input});
    case ConversionError::DivisionByZero:
        return WithText(
            QCoreApplication::translate("mensor::Conversion", "Floating point division by zero"),
            {});
    case ConversionError::Overflow:
        return WithText(
            QCoreApplication::translate("mensor::Conversion", "Floating point overflow"), {});
    case ConversionError::NoFactor: {
        const QString key = HasFactor(category, in.fromKey.toStdString()) ? in.toKey : in.fromKey;
        //: %1 is a measure as the list shows it, %2 its category.
        return WithText(
            QCoreApplication::translate("mensor::Conversion",
                                        "'%1' has no factor in %2 and cannot be converted"),
            {Translated("Measure", key.toStdString()),
             Translated("Category", std::string(CategoryCaption(category)))});
    }
    case ConversionError::None:
        break;
    }
    return WithText(QString::fromStdString(result.message), {});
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
    FailureMessage failure;
    if (result.ok()) {
        conversion.outcome = CycleConversion::Outcome::Converted;
        conversion.text = QString::fromLatin1(result.text);
    } else {
        conversion.outcome = CycleConversion::Outcome::Failed;
        failure = Failure(result, in, category);
        conversion.text = failure.text;
    }
    conversion.messageChanged = failure.text != m_failure.text;
    m_failure = std::move(failure);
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
