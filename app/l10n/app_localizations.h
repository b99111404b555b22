#pragma once

#include <QtCore/QString>

#include <utility>

namespace tarvo {

// The localizations object of one interface language. It carries only its canonical locale name
// ("ar" or "en"): every text is written as a pair at its call site.
class AppLocalizations {
public:
    const QString& localeName() const { return localeName_; }

    // The localizations of the interface language in force.
    static const AppLocalizations& current();

private:
    explicit AppLocalizations(QString localeName) : localeName_(std::move(localeName)) {}
    friend const AppLocalizations& lookupAppLocalizations(const QString& languageCode);

    QString localeName_;
};

// True exactly for "ar" and "en".
bool isSupportedLanguage(const QString& languageCode);

// The localizations of "ar" or "en"; any other language throws a StateError naming it.
const AppLocalizations& lookupAppLocalizations(const QString& languageCode);

}  // namespace tarvo
