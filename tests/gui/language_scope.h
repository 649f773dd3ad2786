#pragma once

#include "converter/category_lists.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace mensor::testing_support {

// A catalogue of no real language that orders the lists as French readers
// would find them: the measure's own name first and, among today's scales,
// "degré ..." for all but the kelvin, which moves to the end.
class FrenchLikeTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        if (QLatin1StringView(context) != QLatin1StringView("Measure"))
            return {};
        const QString key = QString::fromUtf8(source);
        const qsizetype colon = key.indexOf(QLatin1StringView(": "));
        if (colon < 0)
            return {};
        const QString region = key.left(colon);
        const QString name = key.mid(colon + 2);
        if (region == QLatin1StringView("Today") && name.contains(QStringLiteral("(°"))) {
            if (name.startsWith(QLatin1StringView("Kelvin")))
                return QStringLiteral("Aujourd'hui : kelvin (K)");
            return QStringLiteral("Aujourd'hui : degré ") + name;
        }
        return name + QStringLiteral(" (") + region + QLatin1Char(')');
    }
};

// The program in another language for the length of one test: its catalogue
// installed, and the language to make its windows in. English again after
// it, failed or not.
class LanguageScope
{
public:
    enum Language
    {
        English,
        German,
        FrenchLike,
    };

    explicit LanguageScope(Language language) : m_language(language)
    {
        if (language == German) {
            translator = std::make_unique<QTranslator>();
            loaded = translator->load(QStringLiteral(":/i18n/mensor_de.qm"));
        } else if (language == FrenchLike) {
            translator = std::make_unique<FrenchLikeTranslator>();
        }
        if (translator)
            QCoreApplication::installTranslator(translator.get());
    }
    ~LanguageScope()
    {
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    // What the windows made in the scope are given: their lists sort for it.
    QString code() const
    {
        return m_language == German       ? QStringLiteral("de")
               : m_language == FrenchLike ? QStringLiteral("fr")
                                          : QString();
    }

    std::unique_ptr<QTranslator> translator;
    bool loaded = true; // false when the built-in catalogue is missing

private:
    Language m_language;
};

} // namespace mensor::testing_support
