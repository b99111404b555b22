/*
 * Classifies a failure by searching its lower-cased text form for words of the messaging side, and
 * supplies the message shown for it.
 */
#include "core/utils/notification_only_failure.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/error_text_form.h"

#include <QtCore/QString>
#include <array>

namespace tarvo {

bool isNotificationOnlyFailure(const std::exception_ptr& error) {
    // Keep these in lower case, as they are compared with lowered text; one hit is enough.
    static constexpr std::array fragments{"notification", "baileys", "whatsapp", "outbox"};
    const QString lower = errorTextForm(error).toLower();
    for (const char* fragment : fragments)
        if (lower.contains(QLatin1String(fragment))) return true;
    return false;
}

QString shipmentSavedNotificationFailedMessage() {
    return trText(u"تم تحديث حالة الشحنة، بس رسالة العميل ما اتبعتتش."_s,
                  u"Shipment status updated, but customer notification could not be delivered."_s);
}

}  // namespace tarvo
