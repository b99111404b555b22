/*
 * Turns a snapshot of couriers into what the live map shows. One status rule, from the online flag
 * and how recently a courier was seen, feeds both the filter and the counts, so the two agree when
 * given the same moment. The region list can reset an outdated region filter before the couriers
 * are filtered, and the positions of those let through give the camera. Nothing is kept between
 * calls.
 */
#include "features/courier_tracking/presentation/widgets/courier_map_rules.h"

#include "core/theme/app_palette.h"
#include "features/courier_tracking/presentation/widgets/courier_map_texts.h"

#include <algorithm>

namespace tarvo {

CourierMapStatus courierMapStatus(const CourierLiveLocation& courier, LiveMoment now) {
    // Checked first: a courier who is offline stays offline however recent the last position is.
    if (!courier.isOnline()) return CourierMapStatus::offline;
    return courier.isRecentlySeen(now) ? CourierMapStatus::online : CourierMapStatus::stale;
}

quint32 courierMapStatusColour(CourierMapStatus status) {
    switch (status) {
    case CourierMapStatus::online:
        return AppPalette::emerald500;
    case CourierMapStatus::stale:
        return AppPalette::amber500;
    case CourierMapStatus::offline:
        break;
    }
    return AppPalette::slate400;
}

QStringList courierMapRegions(const QList<CourierLiveLocation>& couriers) {
    QStringList regions;
    for (const CourierLiveLocation& courier : couriers) {
        const QString city = courier.city().value_or(QString()).trimmed();
        // The comparison is exact, so "Cairo" and "cairo" become two regions. Couriers without a
        // city add none.
        if (!city.isEmpty() && !regions.contains(city)) regions << city;
    }
    std::sort(regions.begin(), regions.end());
    return regions;
}

CourierMapFilters withRegionIn(CourierMapFilters filters, const QStringList& regions) {
    // "all" is never looked up, so it survives an empty list.
    if (filters.region != allRegions && !regions.contains(filters.region)) filters.region = allRegions;
    return filters;
}

bool matchesCourierMapFilters(const CourierLiveLocation& courier, const CourierMapFilters& filters, LiveMoment now) {
    // Both sides are lowered: "AHM" finds "Ahmed". An empty search skips the test.
    const QString search = filters.search.toLower();
    if (!search.isEmpty() && !courier.courierName().toLower().contains(search) &&
        !courier.phone().value_or(QString()).toLower().contains(search))
        return false;
    if (filters.region != allRegions) {
        // Compared trimmed, as the region menu lists them: " Cairo " is found under "Cairo".
        QString city = courier.city().value_or(QString()).trimmed();
        // This is the text in the current language, so filters.region must hold that same text to
        // find these couriers.
        if (city.isEmpty()) city = unspecifiedRegionText();
        if (city != filters.region) return false;
    }
    const CourierMapStatus status = courierMapStatus(courier, now);
    if (filters.status == u"online") return status == CourierMapStatus::online;
    if (filters.status == u"stale") return status == CourierMapStatus::stale;
    // Any other status value, "all" included, lets every status through.
    return true;
}

QList<CourierLiveLocation> visibleCouriers(const QList<CourierLiveLocation>& couriers,
                                           const CourierMapFilters& filters, LiveMoment now) {
    QList<CourierLiveLocation> visible;
    for (const CourierLiveLocation& courier : couriers)
        if (matchesCourierMapFilters(courier, filters, now)) visible << courier;
    return visible;
}

CourierMapCounts courierMapCounts(const QList<CourierLiveLocation>& couriers, LiveMoment now) {
    CourierMapCounts counts;
    for (const CourierLiveLocation& courier : couriers) {
        const CourierMapStatus status = courierMapStatus(courier, now);
        // A true comparison adds 1; an offline courier raises neither count.
        counts.online += status == CourierMapStatus::online;
        counts.stale += status == CourierMapStatus::stale;
    }
    return counts;
}

MapCamera courierMapFocus(const QList<CourierLiveLocation>& visible, const GeoPoint& countryCentre) {
    // Returning here also keeps the division below from having a count of zero.
    if (visible.isEmpty()) return {countryCentre, courierMapZoom};
    double latitude = 0;
    double longitude = 0;
    for (const CourierLiveLocation& courier : visible) {
        latitude += courier.latitude();
        longitude += courier.longitude();
    }
    const auto count = double(visible.size());
    // Positions (30, 31) and (32, 33) give the centre (31, 32) at zoom 11; a single courier gives
    // its own position at zoom 15.
    return {{latitude / count, longitude / count}, visible.size() == 1 ? courierFocusZoom : courierMapZoom};
}

}  // namespace tarvo
