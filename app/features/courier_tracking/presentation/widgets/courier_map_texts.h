#pragma once

#include "features/courier_tracking/data/models/courier_live_location.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

enum class CourierMapStatus;

// The live map's texts that carry values, in the interface language.

// "Unspecified": the region of a courier without a city.
QString unspecifiedRegionText();
QString courierStatusShortLabel(CourierMapStatus status);
QString courierStatusLongLabel(CourierMapStatus status);

enum class LastSeenForm { tile, sheet };
// From the whole seconds, minutes and hours since the courier was seen: "Just now" under 45 seconds (or
// in the future), minutes under an hour, hours under a day, else the local date (with the time in the
// sheet).
QString courierLastSeenText(LiveMoment lastSeen, LiveMoment now, LastSeenForm form);
// "9 km/h" for 2.5 m/s, rounded half away from zero; "-" without a reading.
QString courierSpeedText(const std::optional<double>& metresPerSecond);
// "12 m"; "-" without a reading.
QString courierAccuracyText(const std::optional<double>& metres);

}  // namespace tarvo
