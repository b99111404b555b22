// The operations centre's readers of backend answers (a branch, the exceptions summary and its rows,
// the dispatch desk's runsheets, a manifest's two ends, today's backlog, customer service's two queues):
// each reads or refuses with a TypeError, and never fails otherwise. The first byte picks the reader; the
// rest is the JSON.
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/dashboard/data/models/operations_today.h"
#include "features/operations/data/models/dispatch/dispatch_runsheets_page.h"
#include "features/operations/data/models/dispatch/manifest_scope.h"
#include "features/operations/data/models/exceptions/exceptions_summary.h"
#include "features/operations/data/models/hub.h"
#include "features/operations/data/models/service/cs_queue_pages.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(7);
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
        default:
            ReturnRequestsPage::fromJsonSafe(*answer);
            break;
        }
    } catch (const TypeError&) {
        return 0;
    }
    return 0;
}
