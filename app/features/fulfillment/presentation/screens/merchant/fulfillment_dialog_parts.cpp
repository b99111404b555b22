/*
 * Small helpers for the create dialogs: a shared message, a keyed input field, an error snackbar
 * and a lookup of the merchant's id.
 */
#include "features/fulfillment/presentation/screens/merchant/fulfillment_dialog_parts.h"

#include "core/localization/app_localization_context.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/state/provider_container.h"
#include "framework/view/view.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

QString fulfillmentRepeatedProductText() {
    return trText(u"المنتج ده متضاف قبل كده."_s, u"This product is already added."_s);
}

QLineEdit* dialogLineField(const QString& key, Qt::InputMethodHints hints) {
    auto* field = withKey(new QLineEdit, key);
    field->setInputMethodHints(hints);
    return field;
}

// The QPointer turns null once the screen is destroyed, and the message is then dropped silently.
void tellOnScreen(const QPointer<QWidget>& screen, const QString& message) {
    if (screen) AppSnackbars::error(screen, message);
}

// Reads the profile as it stands now, without waiting for it; no value yet and no profile both
// give an empty string.
QString signedInMerchantId(ProviderContainer& container) {
    const AsyncValue<std::optional<UserProfile>>& profile = container.read(userProfileProvider);
    return profile.hasValue() && profile.value() ? profile.value()->id : QString();
}

}  // namespace tarvo
