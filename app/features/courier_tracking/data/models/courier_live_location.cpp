/*
 * Turns backend rows and the courier directory into live locations, and judges how recent each one
 * is. listFrom() matches every row to its directory entry, has fromJson() check and read it, and
 * sorts the result by last seen time. Times pass through readLiveMoment(), which keeps
 * microseconds that QDateTime would drop. A row that breaks a required rule throws, and the
 * exception leaves listFrom() without a partial list.
 */
#include "features/courier_tracking/data/models/courier_live_location.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int kMicrosecondDigits = 6;

double requiredNumber(const Json& row, const char* key) {
    const Json* value = presentField(row, key);
    if (!value || !value->is_number()) throw TypeError(u"\"%1\" must be a number"_s.arg(QString::fromLatin1(key)));
    return value->get<double>();
}

// Unlike requiredNumber(), a missing value or one of another type, such as a number sent as text,
// becomes none instead of an error.
std::optional<double> optionalNumber(const Json& row, const char* key) {
    const Json* value = presentField(row, key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

LiveMoment requiredMoment(const Json& row, const char* key) {
    const QString text = requiredTextField(presentField(row, key), key);
    const std::optional<LiveMoment> moment = readLiveMoment(text);
    if (!moment) throw FormatError(u"\"%1\" is not an ISO 8601 date-time: %2"_s.arg(QString::fromLatin1(key), text));
    return *moment;
}

}  // namespace

// For "2024-05-01T10:20:30.1234567Z" the whole part is "2024-05-01T10:20:30Z" and the fraction
// "1234567" is cut, not rounded, to 123456 microseconds. A short fraction is padded on the right,
// so ".5" becomes 500000. Text without such a fraction is read as it stands.
std::optional<LiveMoment> readLiveMoment(const QString& text) {
    // The fraction is read apart: QDateTime keeps milliseconds only.
    static const QRegularExpression fraction(u"^(.*[T ]\\d{2}:\\d{2}:\\d{2})\\.(\\d+)(.*)$"_s);
    const QRegularExpressionMatch match = fraction.match(text);
    const QString whole = match.hasMatch() ? match.captured(1) + match.captured(3) : text;
    const std::optional<QDateTime> seconds = readIsoDateTime(whole);
    if (!seconds) return std::nullopt;
    const qint64 micros =
        match.hasMatch() ? match.captured(2).left(kMicrosecondDigits).leftJustified(kMicrosecondDigits, u'0').toLongLong()
                         : 0;
    return LiveMoment(std::chrono::milliseconds(seconds->toMSecsSinceEpoch())) + std::chrono::microseconds(micros);
}

CourierLiveLocation CourierLiveLocation::fromJson(const Json& row, const std::optional<CourierProfileSummary>& courier) {
    if (!row.is_object()) throw TypeError(u"A courier location must be an object"_s);
    // These three reads discard their results and serve only to reject a bad row. A present
    // "updated_at" must be readable although only "last_seen_at" is stored.
    requiredTextField(presentField(row, "courier_id"), "courier_id");
    optionalIntegerField(presentField(row, "battery_level"), "battery_level");
    requiredMoment(row, presentField(row, "updated_at") ? "updated_at" : "last_seen_at");

    CourierLiveLocation location;
    location.courierName_ =
        courier ? courier->fullName : trText(u"اسم المندوب مش ظاهر"_s, u"Courier name not available"_s);
    if (courier) {
        location.phone_ = courier->phone;
        location.city_ = courier->city;
    }
    location.latitude_ = requiredNumber(row, "latitude");
    location.longitude_ = requiredNumber(row, "longitude");
    location.accuracyMeters_ = optionalNumber(row, "accuracy_meters");
    location.speedMps_ = optionalNumber(row, "speed_mps");
    location.headingDegrees_ = optionalNumber(row, "heading_degrees");
    location.isOnline_ = isJsonTrue(presentField(row, "is_online"));
    location.lastSeen_ = requiredMoment(row, "last_seen_at");
    return location;
}

QList<CourierLiveLocation> CourierLiveLocation::listFrom(const QList<Json>& rows,
                                                         const QList<CourierProfileSummary>& directory) {
    // The pointers refer into directory, which outlives this local table. If an id occurs twice,
    // the later entry wins.
    QHash<QString, const CourierProfileSummary*> byId;
    for (const CourierProfileSummary& courier : directory) byId.insert(courier.id, &courier);
    QList<CourierLiveLocation> locations;
    locations.reserve(rows.size());
    for (const Json& row : rows) {
        // A row that isn't an object gets no id here and is then rejected by fromJson().
        const std::optional<QString> id = row.is_object() ? anyTextField(presentField(row, "courier_id")) : std::nullopt;
        const CourierProfileSummary* courier = id ? byId.value(*id) : nullptr;
        locations.append(fromJson(row, courier ? std::optional(*courier) : std::nullopt));
    }
    // Rows with the same last seen moment keep their incoming order.
    std::stable_sort(locations.begin(), locations.end(), [](const CourierLiveLocation& a, const CourierLiveLocation& b) {
        return a.lastSeen_ > b.lastSeen_;
    });
    return locations;
}

QDateTime CourierLiveLocation::lastSeenAt() const {
    // floor rounds towards the past on both sides of 1970, where a plain cast would round earlier
    // moments towards zero.
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(lastSeen_).time_since_epoch();
    return QDateTime::fromMSecsSinceEpoch(millis.count()).toLocalTime();
}

// Exactly 180 seconds still counts, one microsecond more doesn't. A future moment gives a negative
// difference, which is below the limit.
bool CourierLiveLocation::isRecentlySeen(LiveMoment now) const { return now - lastSeen_ <= recentLimit; }

LiveMoment CourierLiveLocation::currentMoment() {
    // The system clock may tick finer than a microsecond, so the conversion has to be explicit;
    // the finer part is dropped.
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

}  // namespace tarvo
