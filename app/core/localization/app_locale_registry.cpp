#include "core/localization/app_locale_registry.h"

#include "core/localization/business_terms.h"
#include "core/localization/interface_language.h"

#include <QtCore/QString>
#include <atomic>

namespace tarvo {

namespace {

// A flag rather than the code's text, so workers may read the language while the UI thread changes it.
std::atomic<bool> localeRegistryEnglish = false;

}  // namespace

const QString& AppLocaleRegistry::code() {
    static const QString arabic = u"ar"_s;
    static const QString english = u"en"_s;
    return isEn() ? english : arabic;
}

bool AppLocaleRegistry::isEn() { return localeRegistryEnglish; }

void AppLocaleRegistry::update(const QString& languageCode) {
    localeRegistryEnglish = interfaceLanguageCode(languageCode) == u"en";
}

QString AppLocaleRegistry::tr(const QString& ar, const QString& en) { return BusinessTerms::apply(isEn() ? en : ar); }

}  // namespace tarvo
