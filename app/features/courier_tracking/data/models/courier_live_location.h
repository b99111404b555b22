#pragma once

#include "core/utils/json.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <chrono>
#include <optional>

namespace tarvo {

// A moment to the microsecond: the online rule counts that finely.
using LiveMoment = std::chrono::sys_time<std::chrono::microseconds>;

// One courier's last reported position and online state, named from the courier directory.
class CourierLiveLocation {
public:
    // A courier seen at most this long ago counts as recently seen (the limit itself included).
    static constexpr std::chrono::seconds recentLimit{180};

    // A backend row and the courier's directory entry (none when the directory has no such courier).
    // Strict: "courier_id" must be a text, "latitude" and "longitude" numbers, "last_seen_at" an ISO
    // 8601 text, a present "battery_level" an integer, and "updated_at" (or "last_seen_at" without it)
    // a readable ISO 8601 text; else TypeError or FormatError. Only the JSON true under "is_online" is
    // online. The optional readings are kept only when they are numbers. Name, phone and city come from
    // the directory entry alone, never from the row.
    static CourierLiveLocation fromJson(const Json& row, const std::optional<CourierProfileSummary>& courier);
    // Every row read with its courier's entry of the directory (by the text of "courier_id"), newest
    // first; one row that does not read fails the list.
    static QList<CourierLiveLocation> listFrom(const QList<Json>& rows, const QList<CourierProfileSummary>& directory);

    const QString& courierName() const { return courierName_; }  // never empty
    const std::optional<QString>& phone() const { return phone_; }
    const std::optional<QString>& city() const { return city_; }
    double latitude() const { return latitude_; }
    double longitude() const { return longitude_; }
    const std::optional<double>& accuracyMeters() const { return accuracyMeters_; }
    const std::optional<double>& speedMps() const { return speedMps_; }  // metres per second
    const std::optional<double>& headingDegrees() const { return headingDegrees_; }
    bool isOnline() const { return isOnline_; }
    // Local time, to the millisecond; lastSeen keeps the microseconds.
    QDateTime lastSeenAt() const;
    LiveMoment lastSeen() const { return lastSeen_; }

    // Against `now`, each time it is asked: a courier last seen in the future counts as recent.
    bool isRecentlySeen(LiveMoment now) const;
    bool isEffectivelyOnline(LiveMoment now) const { return isOnline_ && isRecentlySeen(now); }
    static LiveMoment currentMoment();

    friend bool operator==(const CourierLiveLocation&, const CourierLiveLocation&) = default;

private:
    CourierLiveLocation() = default;

    QString courierName_;
    std::optional<QString> phone_;
    std::optional<QString> city_;
    double latitude_ = 0;
    double longitude_ = 0;
    std::optional<double> accuracyMeters_;
    std::optional<double> speedMps_;
    std::optional<double> headingDegrees_;
    bool isOnline_ = false;
    LiveMoment lastSeen_{};
};

// An ISO 8601 date-time text as a moment, its fraction kept to the microsecond; none when it does not
// read.
std::optional<LiveMoment> readLiveMoment(const QString& text);

}  // namespace tarvo
