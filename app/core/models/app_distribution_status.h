#pragma once

class QString;

namespace tarvo {

// How a mobile application reaches its users on one platform.
enum class AppDistributionStatus { direct, googlePlay, appStore, comingSoon, unavailable };

// "AppDistributionStatus.direct" and so on.
QString appDistributionStatusText(AppDistributionStatus status);

}  // namespace tarvo
