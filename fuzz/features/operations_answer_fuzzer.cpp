// The operations centre's readers of backend answers (a branch, the exceptions summary and its rows,
// the dispatch desk's runsheets, a manifest's two ends, today's backlog, customer service's two queues,
// the operations flow summary and the follow-up rows of delayed shipments, route plans and attempts):
// each reads or refuses with a TypeError, and never fails otherwise. The first byte picks the reader; the
// rest is the JSON.
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/hub.h"
#include "features/operations/data/models/dispatch/dispatch_runsheets_page.h"
#include "features/operations/data/models/dispatch/manifest_scope.h"
#include "features/operations/data/models/exceptions/exceptions_summary.h"
#include "features/operations/data/models/operations_today.h"
#include "features/operations/data/models/service/cs_queue_pages.h"
#include "features/operations/presentation/flow/operations_flow_figures.h"
#include "features/operations/presentation/follow_up/follow_up_texts.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

void readHub(const Json& row) {
    const Hub hub = Hub::fromJson(row);
    Json written = hub.toJson();
    written["id"] = hub.id;
    fuzz::require(Hub::fromJson(written) == hub, "a hub written back reads as the same hub");
}

void readExceptions(const Json& answer) {
    for (const CompanyException& row : ExceptionsSummary::fromJsonSafe(answer).rows)
        fuzz::require(!row.alertId.trimmed().isEmpty(), "an exception row has an alert id");
}

// The desk's own form of every runsheet row reads back, unless the backend's id is no number.
void readDeskRunsheets(const Json& answer) {
    DispatchRunsheetsPage::fromJson(answer);
    if (!answer.is_array()) return;
    Json rows = Json::array();
    for (const Json& row : answer)
        if (row.is_object()) rows.push_back(dispatchSheetRow(row));
    DispatchRunsheetSummary::listFrom(rows);
}

// Every count tile shows a whole number, whatever the summary holds.
void readFlowSummary(const Json& answer) {
    const Json shown = flowSummaryInUse(AsyncValue<Json>::data(answer));
    for (const FlowMetric& metric : flowMetrics(shown)) {
        bool whole = false;
        metric.value.toLongLong(&whole);
        fuzz::require(whole, "a count tile shows a whole number");
    }
    flowIssue(AsyncValue<Json>::data(answer), shown);
}

// A row read as each follow-up card reads it never fails, nested values of any kind included.
void readFollowUpRow(const Json& row) {
    delayedShipmentTitle(row);
    delayedShipmentPlace(row);
    delayedShipmentMerchant(row);
    delayedShipmentCourier(row);
    delayedShipmentUpdated(row);
    routePlanTitle(row);
    routePlanSubtitle(row);
    routePlanStatusLabel(row);
    for (const Json& stop : routePlanStops(row)) {
        routeStopTitle(stop);
        routeStopCustomer(stop);
        routeStopAddress(stop);
        routeStopStatusLabel(stop);
    }
    deliveryAttemptTitle(row);
    deliveryAttemptCourier(row);
    deliveryAttemptReason(row);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(9);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    try {
        switch (reader) {
        case 0:
            readHub(*answer);
            break;
        case 1:
            readExceptions(*answer);
            break;
        case 2:
            readDeskRunsheets(*answer);
            break;
        case 3:
            ManifestScope::fromJson(*answer);
            break;
        case 4:
            OperationsToday::fromJsonSafe(*answer);
            break;
        case 5:
            CsExceptionsPage::fromJsonSafe(*answer);
            break;
        case 6:
            ReturnRequestsPage::fromJsonSafe(*answer);
            break;
        case 7:
            readFlowSummary(*answer);
            break;
        default:
            readFollowUpRow(*answer);
            break;
        }
    } catch (const TypeError&) {
        return 0;
    }
    return 0;
}
