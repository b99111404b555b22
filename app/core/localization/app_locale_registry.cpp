/*
 * Reduces a requested language code to one flag and turns the flag back into a code.
 */
#include "core/localization/app_locale_registry.h"

#include "core/localization/interface_language.h"

#include <QtCore/QString>

namespace tarvo {

// The reference stays valid but doesn't follow a later switch.
const QString& AppLocaleRegistry::code() {
    static const QString arabic = u"ar"_s;
    static const QString english = u"en"_s;
    return isEn() ? english : arabic;
}

void AppLocaleRegistry::update(const QString& languageCode) {
    english_.store(interfaceLanguageCode(languageCode) == u"en", std::memory_order_relaxed);
}

}  // namespace tarvo
