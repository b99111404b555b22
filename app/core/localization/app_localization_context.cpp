#include "core/localization/app_localization_context.h"

#include "core/localization/business_terms.h"
#include "l10n/app_localizations.h"

#include <QtCore/QString>

namespace tarvo {

AppLocalizationContext::AppLocalizationContext() : localizations_(&AppLocalizations::current()) {}

bool AppLocalizationContext::isEn() const {
    return localizations_ && localizations_->localeName().toLower().startsWith(u"en");
}

QString AppLocalizationContext::tr(const QString& ar, const QString& en) const {
    return BusinessTerms::apply(isEn() ? en : ar);
}

QString trText(const QString& ar, const QString& en) { return AppLocalizationContext().tr(ar, en); }

}  // namespace tarvo
