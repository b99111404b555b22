#pragma once

#include "core/widgets/map/map_coordinates.h"
#include "features/courier_tracking/data/models/courier_live_location.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

// How the live map sorts, filters and frames its couriers, apart from the page that draws them.

enum class CourierMapStatus { online, stale, offline };

// Online and seen within the recent limit; online but not seen since (stale); or offline.
CourierMapStatus courierMapStatus(const CourierLiveLocation& courier, LiveMoment now);
quint32 courierMapStatusColour(CourierMapStatus status);

inline const QString allRegions = QStringLiteral("all");

struct CourierMapFilters {
    QString search;  // trimmed
    QString region = allRegions;
    // "online", "stale" or "all": offline couriers show only under "all".
    QString status = QStringLiteral("online");
};

// The distinct trimmed cities of all couriers, without empty ones, in ascending order.
QStringList courierMapRegions(const QList<CourierLiveLocation>& couriers);
// The filters with their region back to "all" when no courier has that city any more.
CourierMapFilters withRegionIn(CourierMapFilters filters, const QStringList& regions);
// The courier's name or phone holds the search (any letter case), its trimmed city is the region (the
// language's "Unspecified" without one), and its status passes.
bool matchesCourierMapFilters(const CourierLiveLocation& courier, const CourierMapFilters& filters, LiveMoment now);
QList<CourierLiveLocation> visibleCouriers(const QList<CourierLiveLocation>& couriers,
                                           const CourierMapFilters& filters, LiveMoment now);

struct CourierMapCounts {
    int online = 0;
    int stale = 0;
};
CourierMapCounts courierMapCounts(const QList<CourierLiveLocation>& couriers, LiveMoment now);

struct MapCamera {
    GeoPoint centre;
    int zoom = 11;

    bool operator==(const MapCamera&) const = default;
};

inline constexpr int courierMapZoom = 11;
inline constexpr int courierFocusZoom = 15;
// Where "Center Map" goes: the country centre with none visible, else the mean of their positions, close
// on a single courier.
MapCamera courierMapFocus(const QList<CourierLiveLocation>& visible, const GeoPoint& countryCentre);

}  // namespace tarvo
