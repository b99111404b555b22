#pragma once

#include "core/models/mobile_app_info.h"

#include <QtCore/QList>

namespace tarvo {

// The product's mobile applications: the courier application, then the business application.
const QList<MobileAppInfo>& mobileAppCatalogue();

}  // namespace tarvo
