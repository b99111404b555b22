/*
 * Spells a status as its type name, a dot and the enumerator's own name.
 */
#include "core/models/app_distribution_status.h"

#include <QtCore/QString>

namespace tarvo {

QString appDistributionStatusText(AppDistributionStatus status) {
    const char* name = "direct";
    // Without a default branch a compiler can warn when a new status has no case; it would
    // otherwise read as "direct".
    switch (status) {
    case AppDistributionStatus::direct: name = "direct"; break;
    case AppDistributionStatus::googlePlay: name = "googlePlay"; break;
    case AppDistributionStatus::appStore: name = "appStore"; break;
    case AppDistributionStatus::comingSoon: name = "comingSoon"; break;
    case AppDistributionStatus::unavailable: name = "unavailable"; break;
    }
    return u"AppDistributionStatus."_s + QLatin1String(name);
}

}  // namespace tarvo
