/*
 * Orders shipments in three ways: by place names, by straight-line distance and by a road order
 * given as ids. Two coordinate tests serve them: the looser one groups the base order, the
 * stricter one decides whether a distance can be taken. Each ordering returns a new list and
 * leaves ties as they came. The remaining functions write a distance as text and join ids into a
 * signature.
 */
#include "features/courier/data/services/courier_route_ordering.h"

#include "core/localization/app_localization_context.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tarvo {

namespace {

constexpr double pi = 3.141592653589793;
// Twice the radius of 6,371,000 m, so the factor 2 of the haversine formula is already in it.
constexpr double earthDiameterMeters = 12742000;

double radians(double degrees) { return degrees * pi / 180; }

// Brings the result of QString::compare, which may be any negative or positive number, down to -1,
// 0 or 1.
int compareTexts(const QString& a, const QString& b) {
    const int order = QString::compare(a, b, Qt::CaseSensitive);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

double courierDistanceMeters(const CourierPosition& from, double latitude, double longitude) {
    const double phi1 = radians(from.latitude);
    const double phi2 = radians(latitude);
    const double deltaPhi = radians(latitude - from.latitude);
    const double deltaLambda = radians(longitude - from.longitude);
    const double h = std::pow(std::sin(deltaPhi / 2), 2) +
                     std::cos(phi1) * std::cos(phi2) * std::pow(std::sin(deltaLambda / 2), 2);
    // atan2 gives half the angle between the points. One degree of latitude apart, h is about
    // 0.000076, the half angle 0.00873 and the result about 111,195 m.
    return std::atan2(std::sqrt(h), std::sqrt(1 - h)) * earthDiameterMeters;
}

bool shipmentCoordinatesPresent(const Shipment& shipment) {
    return shipment.customerLatitude.has_value() && shipment.customerLongitude.has_value();
}

bool shipmentHasCoordinates(const Shipment& shipment) {
    if (!shipmentCoordinatesPresent(shipment)) return false;
    const double latitude = *shipment.customerLatitude;
    const double longitude = *shipment.customerLongitude;
    // This test is needed for NaN: comparisons with it are false, so it would pass the range test
    // below, and a NaN distance would break the strict order std::sort relies on.
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) return false;
    if (std::abs(latitude) > 90 || std::abs(longitude) > 180) return false;
    return !(latitude == 0 && longitude == 0);
}

std::optional<double> shipmentDistanceMeters(const Shipment& shipment, const std::optional<CourierPosition>& position) {
    if (!position || !shipmentHasCoordinates(shipment)) return std::nullopt;
    return courierDistanceMeters(*position, *shipment.customerLatitude, *shipment.customerLongitude);
}

QString formatCourierDistance(double meters) {
    if (meters >= 1000) {
        const double kilometres = meters / 1000;
        const QString number = QString::number(kilometres, 'f', kilometres < 10 ? 1 : 0);
        return trText(u"%1 كم"_s.arg(number), u"%1 km"_s.arg(number));
    }
    // Rounds in tens, then applies the minimum: 347 m is 34.7 tens and gives 350, while 3 m rounds
    // to 0 and is raised to 10.
    const qint64 rounded = std::max<qint64>(10, qint64(std::round(meters / 10)) * 10);
    const QString number = QString::number(rounded);
    return trText(u"%1 متر"_s.arg(number), u"%1 m"_s.arg(number));
}

int compareRoutePriority(const Shipment& a, const Shipment& b) {
    const bool aPinned = shipmentCoordinatesPresent(a);
    const bool bPinned = shipmentCoordinatesPresent(b);
    // A pair with coordinates on one side only is settled here; the names count only when both
    // have them or neither does.
    if (aPinned != bPinned) return aPinned ? -1 : 1;
    // A tie is 0 and so false, which lets equal cities fall through to the area and then to the
    // address.
    if (const int city = compareTexts(a.customerCity, b.customerCity)) return city;
    if (const int area = compareTexts(a.customerArea.value_or(QString()), b.customerArea.value_or(QString()))) return area;
    return compareTexts(a.customerAddress, b.customerAddress);
}

QList<Shipment> sortByRoutePriority(QList<Shipment> shipments) {
    std::stable_sort(shipments.begin(), shipments.end(),
                     [](const Shipment& a, const Shipment& b) { return compareRoutePriority(a, b) < 0; });
    return shipments;
}

QList<Shipment> orderShipmentsByDistance(const QList<Shipment>& shipments, const CourierPosition& position) {
    struct Placed {
        double distance;
        qsizetype index;
    };
    std::vector<Placed> pinned;
    QList<Shipment> rest;
    for (qsizetype index = 0; index < shipments.size(); ++index) {
        const Shipment& shipment = shipments[index];
        // Coordinates that are present but refused by the stricter test, such as 0 and 0, end up
        // in `rest`, although the base order groups them with the known ones.
        if (const std::optional<double> distance = shipmentDistanceMeters(shipment, position)) {
            pinned.push_back({*distance, index});
        } else {
            rest.append(shipment);
        }
    }
    // std::sort is not stable, so the index breaks ties between equal distances.
    std::sort(pinned.begin(), pinned.end(), [](const Placed& a, const Placed& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.index < b.index;
    });
    QList<Shipment> ordered;
    ordered.reserve(shipments.size());
    for (const Placed& placed : pinned) ordered.append(shipments[placed.index]);
    ordered.append(rest);
    return ordered;
}

QList<Shipment> applyRoadOrder(const QList<Shipment>& shipments, const QList<QString>& orderedIds) {
    QHash<QString, qsizetype> rank;
    // insert replaces an earlier entry: for the ids A, B, A the ranks are B 1 and A 2, so B comes
    // first.
    for (qsizetype place = 0; place < orderedIds.size(); ++place) rank.insert(orderedIds[place], place);
    QList<Shipment> ordered = shipments;
    std::stable_sort(ordered.begin(), ordered.end(), [&rank](const Shipment& a, const Shipment& b) {
        const auto aRank = rank.constFind(a.id);
        const auto bRank = rank.constFind(b.id);
        // `a` must be tested first: when neither id is listed, both directions then give false and
        // the stable sort keeps the pair as it came. With the tests swapped, each would claim to
        // come before the other.
        if (aRank == rank.cend()) return false;
        if (bRank == rank.cend()) return true;
        return *aRank < *bRank;
    });
    return ordered;
}

QString routeLocationSignature(const QList<Shipment>& shipments) {
    QStringList ids;
    ids.reserve(shipments.size());
    // The order counts: "A|B" and "B|A" are different signatures for the same two shipments.
    for (const Shipment& shipment : shipments) ids << shipment.id;
    return ids.join(u'|');
}

}  // namespace tarvo
