#include "core/localization/app_locale_registry.h"

#include "core/localization/business_terms.h"
#include "core/localization/interface_language.h"

#include <QtCore/QString>

namespace tarvo {

namespace {

QString& currentCode() {
    static QString code = u"ar"_s;
    return code;
}

}  // namespace

const QString& AppLocaleRegistry::code() { return currentCode(); }

bool AppLocaleRegistry::isEn() { return currentCode() == u"en"; }

void AppLocaleRegistry::update(const QString& languageCode) { currentCode() = interfaceLanguageCode(languageCode); }

QString AppLocaleRegistry::tr(const QString& ar, const QString& en) { return BusinessTerms::apply(isEn() ? en : ar); }

}  // namespace tarvo
