// The courier workspace's outside data: a live-location row or list reads or refuses with a TypeError
// or a FormatError and never fails otherwise, and a read location is named; the device copy of the
// active list reads or is no copy, and never fails; the day figures of any report add up. The first
// byte picks the reader; the rest is the JSON (or, for the device copy, the stored text).
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/courier/data/models/courier_day_stats.h"
#include "features/courier_tracking/data/models/courier_live_location.h"
#include "features/shipment/data/services/courier_active_cache.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readLocation(const Json& row) {
    const CourierLiveLocation location = CourierLiveLocation::fromJson(row, std::nullopt);
    fuzz::require(!location.courierName().isEmpty(), "a courier on the map is always named");
    location.isEffectivelyOnline(CourierLiveLocation::currentMoment());
    location.lastSeenAt();
}

void readLocations(const Json& answer) {
    if (!answer.is_array()) return;
    QList<Json> rows;
    for (const Json& row : answer) rows.append(row);
    const QList<CourierLiveLocation> locations = CourierLiveLocation::listFrom(rows, {});
    for (qsizetype i = 1; i < locations.size(); ++i)
        fuzz::require(locations[i - 1].lastSeen() >= locations[i].lastSeen(), "the newest comes first");
}

void readDayStats(const Json& report) {
    const CourierDayStats stats = CourierDayStats::from({}, report, false, false);
    fuzz::require(stats.total == stats.done + stats.active + stats.returned, "the day's total adds up");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(4);
    if (reader == 2) {
        CourierActiveCache::decode(QString::fromUtf8(input.rest()), QDate(2026, 3, 2));
        return 0;
    }
    const std::optional<Json> value = parseOutsideJson(input.rest());
    if (!value) return 0;
    try {
        switch (reader) {
        case 0:
            readLocation(*value);
            break;
        case 1:
            readLocations(*value);
            break;
        default:
            readDayStats(*value);
            break;
        }
    } catch (const TypeError&) {
        return 0;
    } catch (const FormatError&) {
        return 0;
    }
    return 0;
}
