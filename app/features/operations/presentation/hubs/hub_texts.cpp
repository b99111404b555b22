/*
 * Composes the texts of the branch card and the create-branch dialog.
 */
#include "features/operations/presentation/hubs/hub_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/branches/data/models/hub.h"

namespace tarvo {

QString hubPlaceLine(const Hub& hub) {
    // A missing code and an empty one count the same: city "Giza" with code "G1" gives "Giza •
    // G1", otherwise "Giza".
    const QString code = hub.code.value_or(QString());
    return code.isEmpty() ? hub.city : hub.city + u" • "_s + code;
}

QString hubNotAddedText(const QString& friendlyMessage) {
    return trText(u"الفرع متضافش: "_s, u"The branch was not added: "_s) + friendlyMessage;
}

}  // namespace tarvo
