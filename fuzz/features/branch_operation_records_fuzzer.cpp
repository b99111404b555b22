// The branch operation records read strictly from the backend (queue shipments, transfer manifests and
// their items, reconciliation counts, warehouse rows, runsheets) and the page readers beside them
// (totals, runsheet stage counts, a branch's own dispatch targets): each reads or refuses with a
// TypeError or a FormatError, and never fails otherwise. The first byte picks the reader; the rest is
// the JSON.
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/branch_page_reading.h"
#include "features/branches/data/models/branch_runsheet_models.h"
#include "features/branches/data/models/branch_shipment_models.h"
#include "features/branches/data/models/branch_warehouse_models.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

// A fixed time instead of the clock, so an input that fails once fails again on replay. It is
// parsed on the first call and kept for the whole run, which makes the returned reference lasting.
const QDateTime& fuzzNow() {
    static const QDateTime now = QDateTime::fromString(u"2026-06-01T12:00:00Z"_s, Qt::ISODate);
    return now;
}

// Reads one answer as a summary and as a page. A refusal by either is not caught here but passes
// to the entry point's handlers.
void checkRunsheetAnswer(const Json& answer) {
    const BranchRunsheetSummary summary = BranchRunsheetSummary::fromAnswer(answer);
    // The sum may be smaller than the number of rows, but a row counted under two stages could
    // push it above and fail.
    fuzz::require(summary.created + summary.active + summary.returnsReceiving + summary.closed <=
                      qint64(objectRows(answer).size()),
                  "the stages count at most the rows");
    // Page 2 is asked for because a full page then lies before it, which the total check below has
    // to take into account.
    const auto page = branchRunsheetPageFromAnswer(answer, 2);
    fuzz::require(page.page == 2 && page.pageSize == 20, "the page asked for, 20 rows a page");
    // Five items on page 2 must give a total of 25: the 20 rows of page 1 plus these five. An
    // answer that carries its own total is exempt.
    fuzz::require(branchMetaTotal(answer) || page.total == 20 + page.items.size(), "a missing total is computed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(8);
    const std::optional<Json> row = parseOutsideJson(input.rest());
    if (!row) return 0;
    try {
        switch (reader) {
        case 0: {
            const BranchShipmentItem item = BranchShipmentItem::fromJson(*row, fuzzNow());
            fuzz::require(item.createdAt.isValid(), "a queue shipment always has a time");
            break;
        }
        case 1: {
            const BranchTransferManifest manifest = BranchTransferManifest::fromJson(*row, fuzzNow());
            fuzz::require(!(manifest.isOpen() && manifest.isReceived()), "no manifest is open and received");
            fuzz::require(manifest.withCounts(1, 2, 3).id == manifest.id, "counts keep the manifest");
            break;
        }
        case 2:
            (void)BranchTransferItem::fromJson(*row).statusArabic();
            break;
        case 3:
            ManifestReconciliationResult::fromJson(*row);
            break;
        case 4:
            BranchWarehouseShipmentItem::fromJson(*row, fuzzNow());
            break;
        case 5: {
            const BranchRunsheetItem item = BranchRunsheetItem::fromJson(*row, std::nullopt, fuzzNow());
            // The row {} must give a name that isn't empty, while {"courier_name": ""} may leave
            // it empty, since the key was sent.
            fuzz::require(!item.courierName.isEmpty() || row->contains("courier") || row->contains("courier_name"),
                          "a runsheet without a courier shows the placeholder name");
            break;
        }
        case 6:
            checkRunsheetAnswer(*row);
            break;
        default: {
            const QStringList ids = branchDispatchTargetIds(objectList(*row), 3);
            // Targets may be dropped, so fewer ids than targets is fine.
            fuzz::require(ids.size() <= objectList(*row).size(), "at most one id per target");
            break;
        }
        }
    } catch (const TypeError&) {
        // A refusal is an accepted result. Exceptions of other types leave the function uncaught,
        // which libFuzzer reports as a crash.
        return 0;
    } catch (const FormatError&) {
        return 0;
    }
    return 0;
}
