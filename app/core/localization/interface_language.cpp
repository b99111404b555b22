/*
 * Maps requested codes onto the two interface languages: "EN-us" gives "en", while "fr" or an
 * empty code gives "ar".
 */
#include "core/localization/interface_language.h"

#include <QtCore/QString>

namespace tarvo {

QString interfaceLanguageCode(const QString& requested) {
    return requested.toLower().startsWith(u"en") ? u"en"_s : u"ar"_s;
}

// Expects a code already reduced to "en" or "ar", as the comparison is exact.
Qt::LayoutDirection interfaceDirection(const QString& languageCode) {
    return languageCode == u"en" ? Qt::LeftToRight : Qt::RightToLeft;
}

}  // namespace tarvo
