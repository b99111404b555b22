/*
 * Maps a language code to one of two objects that are built on the first lookup and kept until the
 * program ends, so callers may hold the references; current() asks the registry for its code at
 * each call.
 */
#include "l10n/app_localizations.h"

#include "core/localization/app_locale_registry.h"
#include "core/utils/state_error.h"

namespace tarvo {

const AppLocalizations& AppLocalizations::current() { return lookupAppLocalizations(AppLocaleRegistry::code()); }

bool isSupportedLanguage(const QString& languageCode) {
    return languageCode == u"ar" || languageCode == u"en";
}

const AppLocalizations& lookupAppLocalizations(const QString& languageCode) {
    static const AppLocalizations arabic(u"ar"_s);
    static const AppLocalizations english(u"en"_s);
    if (languageCode == u"ar") return arabic;
    if (languageCode == u"en") return english;
    throw StateError(u"No localizations for the locale \"%1\"; only \"ar\" and \"en\" are supported"_s
                         .arg(languageCode));
}

}  // namespace tarvo
