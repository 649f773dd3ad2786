#pragma once

// The pseudo-language of the fit checks, and every language the program
// speaks.
#include "app/translation_choice.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace mensor::testing_support {

inline constexpr char16_t kOpen = u'«';
inline constexpr char16_t kClose = u'»';
inline constexpr const char* kPseudo = "pseudo";

// Every text 40 % longer, between markers: the filler repeats the text's own
// letters and spaces, so it is as wide, and breaks as, the text does.
inline QString Lengthened(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString letters;
    for (const QChar c : text) {
        if (c != u'&' && c != u'%' && c != u'\n')
            letters += c;
    }
    if (letters.isEmpty())
        letters = QStringLiteral("x");
    const auto wanted = static_cast<qsizetype>(std::ceil(text.size() * 0.4)) - 2;
    QString filler;
    for (qsizetype i = 0; i < wanted; ++i)
        filler += letters.at(i % letters.size());
    return kOpen + text + filler + kClose;
}

// The pseudo-language: English (with its plurals) made longer and marked.
class PseudoTranslator : public QTranslator
{
public:
    PseudoTranslator() { LoadCatalogue(m_english, {QStringLiteral("en")}); }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        QString text = m_english.translate(context, source, disambiguation, n);
        if (text.isEmpty())
            text = QString::fromUtf8(source);
        return Lengthened(text);
    }
    bool isEmpty() const override { return false; }

private:
    QTranslator m_english;
};

// Every catalogue compiled into the program, and the pseudo-language.
inline std::vector<std::string> Languages()
{
    std::vector<std::string> languages;
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("mensor_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages.push_back(file.section(u'_', 1).section(u'.', 0, 0).toStdString());
    languages.emplace_back(kPseudo);
    return languages;
}

// The catalogue of `language` ("de", or kPseudo), none when the program
// has none for it.
inline std::unique_ptr<QTranslator> CatalogueOf(const std::string& language)
{
    if (language == kPseudo)
        return std::make_unique<PseudoTranslator>();
    auto catalogue = std::make_unique<QTranslator>();
    const QString name = QString::fromStdString(language);
    if (LoadCatalogue(*catalogue, {name}) != name)
        return nullptr;
    return catalogue;
}

// Keeps a picture of `window` in `language` under the build folder, for a
// look at each window in each language.
inline void KeepPicture(QWidget& window, const std::string& language, const char* name)
{
    const QString folder = QStringLiteral(MENSOR_SCREENSHOT_FOLDER);
    QDir().mkpath(folder);
    window.grab().save(folder + u'/' + QString::fromStdString(language) + u'-' +
                       QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace mensor::testing_support
