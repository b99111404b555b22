// What the courier's workspace reads of the backend besides its lists: the performance report reads any
// JSON without failing, keeps at most ten of the latest shipments and only finite amounts; the road
// route's answer reads as an order or none, never failing. The first byte picks the reader; the rest is
// the JSON.
#include "core/utils/outside_json.h"
#include "features/courier/data/models/courier_performance_report.h"
#include "features/courier/data/services/courier_road_route.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <cmath>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readReport(const Json& answer) {
    const CourierPerformanceReport report = CourierPerformanceReport::fromJson(answer);
    fuzz::require(report.latest.size() <= CourierPerformanceReport::latestShown, "at most ten latest shipments");
    for (const double amount : {report.collectedCod, report.cashInHand, report.totalCommission, report.bookedCommission,
                                report.deliveryRate, report.partialRate, report.returnRate, report.rescheduleRate})
        fuzz::require(std::isfinite(amount), "amounts are finite");
    for (const CourierPerformanceRow& row : report.latest)
        fuzz::require(std::isfinite(row.collectedAmount), "collected amounts are finite");
}

void readStops(const Json& answer) {
    if (const std::optional<QList<QString>> stops = CourierRoadRoute::stopsOf(answer)) (void)stops->size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(2);
    const std::optional<Json> value = parseOutsideJson(input.rest());
    if (!value) return 0;
    if (reader == 0)
        readReport(*value);
    else
        readStops(*value);
    return 0;
}
