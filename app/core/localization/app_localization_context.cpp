/*
 * Picks the language first and applies the business wording second, so only the shown text is
 * rewritten.
 */
#include "core/localization/app_localization_context.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/business_terms.h"

#include <QtCore/QString>

namespace tarvo {

QString trText(const QString& ar, const QString& en) {
    return BusinessTerms::apply(AppLocaleRegistry::isEn() ? en : ar);
}

}  // namespace tarvo
