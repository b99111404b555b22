/*
 * Supplies the wording and the e-mail check of the account deletion page as free functions that
 * keep no state, working only from their argument and the interface language.
 */
#include "features/public_site/presentation/account_deletion/account_deletion_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString deletionCompanyName(const std::optional<BrandConfig>& brand) {
    const QString name = brand ? brand->name.trimmed() : QString();
    return name.isEmpty() ? trText(u"ترفو"_s, u"Tarvo"_s) : name;
}

QString deletionHeading(const QString& company) {
    return trText(u"طلب مراجعة حذف حساب ("_s, u"Account Deletion Review ("_s) + company + u')';
}

bool isAcceptableDeletionEmail(const QString& email) {
    const QString trimmed = email.trimmed();
    // "a@" passes, while three blanks do not.
    return !trimmed.isEmpty() && trimmed.contains(u'@');
}

}  // namespace tarvo
