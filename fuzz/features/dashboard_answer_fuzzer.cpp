// The dashboards' readers of backend answers (the company-wide and the period statistics, today's field
// couriers, the status ring's figures, a WhatsApp session status): each reads or refuses with a TypeError,
// and never fails otherwise. The first byte picks the reader; the rest is the JSON.
#include "core/models/whatsapp_session_status.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/dashboard/data/models/dashboard_stats.h"
#include "features/dashboard/data/models/field_courier.h"
#include "features/dashboard/presentation/stats/shipment_ring_geometry.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <QtCore/QDateTime>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readCompanyWide(const Json& answer) {
    fuzz::require(companyWideDashboardStats(answer).size() == 12, "the company-wide statistics have their twelve keys");
}

void readPeriod(const Json& answer) {
    fuzz::require(periodDashboardStats(answer).size() == 6, "the period statistics have their six keys");
}

void readFieldCourier(const Json& row) {
    const FieldCourier courier = FieldCourier::fromJson(row);
    fuzz::require(courier.name == courier.name.trimmed(), "a courier's name is trimmed");
    const QDateTime now(QDate(2025, 3, 31), QTime(10, 30));
    fuzz::require(courier.activeCount > 0 || !courier.silentFor(now), "a courier without shipments is never silent");
}

// The ring reads any statistics; its hit test and arcs stay within the turn.
void readRing(const Json& stats) {
    const QList<RingSegment> segments = ringSegments(stats);
    fuzz::require(segments.size() == 5, "the ring has five groups");
    double swept = 0;
    for (const RingArc& arc : ringArcs(segments)) swept += arc.sweep;
    fuzz::require(swept <= 2 * 3.141593, "the arcs fit in one turn");
    hitTestRing(QPointF(112, 26), QSizeF(224, 224), segments);
    ringRealFigure(stats, {"pending_settlement", "pending_cod", "cod_to_collect"});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(5);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    try {
        switch (reader) {
        case 0:
            readCompanyWide(*answer);
            break;
        case 1:
            readPeriod(*answer);
            break;
        case 2:
            readFieldCourier(*answer);
            break;
        case 3:
            readRing(*answer);
            break;
        default:
            isWhatsAppSessionConnected(*answer);
            break;
        }
    } catch (const TypeError&) {
        return 0;
    }
    return 0;
}
