#include "converter/core/conversion_cycle.h"

#include "conversion/calculate.h"
#include "converter/core/cycle_rules.h"

#include <string>

namespace mensor {

int ConversionCycle::stepActivity(int position)
{
    return StepActivity(position, m_progressStep);
}

CycleConversion ConversionCycle::convert(const CycleInput& in)
{
    if (in.input.isEmpty() || !IsCategory(in.category) || in.fromRow < 0 || in.toRow < 0)
        return {};
    // The conversion keys its tables by the lists' texts in UTF-8.
    const std::string source = in.fromText.toStdString();
    const std::string target = in.toText.toStdString();
    const std::string input = in.input.toStdString();
    const std::string separator = QString(m_separator).toStdString();
    const CalcResult result = Calculate({.category = static_cast<TMeasureCategory>(in.category),
                                         .source = source,
                                         .target = target,
                                         .sourcePos = in.fromRow,
                                         .targetPos = in.toRow,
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
        conversion.text = message = QString::fromStdString(result.message);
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
