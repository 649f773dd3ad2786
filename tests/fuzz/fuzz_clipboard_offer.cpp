// The clipboard offer on arbitrary text with the usual and unusual decimal
// separators: an offer must itself read as a number with that separator.
#include "conversion/number_text.h"
#include "converter/core/cycle_rules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what, const QString& text)
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\ntext \"%s\"\n", what, text.toUtf8().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the separator: ".", "," or an Arabic decimal
    // separator, as locales give them.
    static constexpr char16_t kSeparators[] = {u'.', u',', u'\u066B'};
    const QChar separator(kSeparators[data[0] % 3]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));

    const std::optional<QString> offer = mensor::ClipboardOffer(text, separator);
    if (!offer)
        return 0;
    Check(!text.isEmpty(), "an offer for an empty clipboard", text);
    Check(mensor::IsNumber(offer->toStdString(), QString(separator).toStdString()),
          "the offer does not read with the separator", text);
    Check(offer->size() == text.size(), "the offer changed more than separators", text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool replaced = text[i] == u'.' || text[i] == u',';
        Check((*offer)[i] == (replaced ? separator : text[i]), "another character changed", text);
    }
    Check(mensor::ClipboardOffer(*offer, separator) == offer, "offering the offer changes it",
          text);
    return 0;
}
