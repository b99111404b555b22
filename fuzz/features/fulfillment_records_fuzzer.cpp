// The merchant fulfillment answers: every list of the backend either reads whole or fails with the
// record's own type or format error, never anything else; what reads keeps the rules of its records, sums
// its stock without overflowing, and filters and searches without losing a record it shows. The first
// byte picks the list; the rest is the answer's JSON.
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_json_rules.h"
#include "features/fulfillment/data/models/fulfillment_order.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "features/fulfillment/data/models/fulfillment_stock.h"
#include "features/fulfillment/presentation/screens/admin/admin_inventory_search.h"
#include "features/fulfillment/presentation/screens/admin/fulfillment_scan_filter.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

// The records of the answer, or none when a row breaks a rule (the only failures allowed).
template <typename T>
std::optional<QList<T>> readList(const Json& answer) {
    // The first refused row throws out of the whole conversion, so the result is either the full
    // list or nullopt, never a partial list. An empty list is different from nullopt: it means no
    // row was refused. Exceptions of other types are not caught and stop the fuzzer.
    try {
        return fulfillmentRecords<T>(objectList(answer));
    } catch (const TypeError&) {
    } catch (const FormatError&) {
    }
    return std::nullopt;
}

void checkProducts(const QList<FulfillmentProduct>& products) {
    for (const FulfillmentProduct& product : products) {
        const Json written = product.toJson();
        fuzz::require(written.contains("is_active") && written.contains("weight"), "a product writes its flag and weight");
        // Checked both ways: a product with an id must write it, and one without must leave the
        // key out rather than write an empty string.
        fuzz::require(written.contains("id") == !product.id.isEmpty(), "the id is written only when there is one");
    }
    QList<AdminProductLine> lines;
    // One line is made per product, with the other parts left empty, so the number of lines can be
    // compared directly with the number of products.
    for (const FulfillmentProduct& product : products) lines.append({product, std::nullopt, {}, {}});
    const AdminInventorySearch search(lines);
    fuzz::require(search.visible(QString()).size() == products.size(), "a blank search shows every product");
    if (!products.isEmpty()) {
        // Only the first product is searched for. A blank name is excused, and the short-circuit
        // means the search does not run for it.
        const QString name = products.first().name;
        fuzz::require(name.trimmed().isEmpty() || !search.visible(name).isEmpty(), "a product's own name finds it");
    }
}

void checkStock(const QList<FulfillmentInventory>& rows) {
    // The totals are built from the full list before any row is looked up, so rows sharing a
    // product id are looked up under the same entry.
    const FulfillmentStockTotals totals(rows);
    for (const FulfillmentInventory& row : rows) {
        fuzz::require(!totals.rowsOf(row.productId).isEmpty(), "every row is counted under its product");
        fuzz::require(!row.toJson().contains("quantity_available"), "the available units are never written");
        // The result is dropped; the call makes the sum run on whatever quantities the answer
        // held.
        totals.of(row.productId).held();
    }
}

// Works for any record with an id that scanFiltered accepts; here it serves inbound requests and
// orders.
template <typename Record>
void checkScans(const QList<Record>& records) {
    // first() must not be called on an empty list, so this return has to stay ahead of it.
    if (records.isEmpty()) return;
    const QString id = records.first().id;
    const QList<Record> shown = scanFiltered(records, {}, id);
    fuzz::require(shown.size() <= records.size(), "a scan shows no more than the list");
    // An id with spaces around it is excused: " A1 " differs from its trimmed form and passes at
    // once, while "A1" must find at least one record.
    fuzz::require(id.trimmed() != id || !shown.isEmpty(), "a record's own id finds it");
}

void readAnswer(size_t list, const Json& answer) {
    switch (list) {
    case 0:
        // A refused list gives nullopt, so the checks are skipped and the input ends quietly. The
        // list cases below follow the same pattern.
        if (const auto products = readList<FulfillmentProduct>(answer)) checkProducts(*products);
        break;
    case 1:
        if (const auto rows = readList<FulfillmentInventory>(answer)) checkStock(*rows);
        break;
    case 2:
        if (const auto requests = readList<FulfillmentInboundRequest>(answer)) {
            for (const auto& request : *requests) {
                // Fails if two statuses share one name or if a written name is not recognised when
                // read, so a new status needs both directions.
                fuzz::require(inboundRequestStatusFrom(inboundRequestStatusName(request.status)) == request.status,
                              "a status reads back from its name");
                // The written JSON is not compared with anything; writing simply must not throw.
                request.toJson();
            }
            checkScans(*requests);
        }
        break;
    case 3:
        if (const auto orders = readList<FulfillmentOrder>(answer)) {
            for (const auto& order : *orders) {
                fuzz::require(fulfillmentOrderStatusFrom(fulfillmentOrderStatusName(order.status)) == order.status,
                              "a status reads back from its name");
                order.toJson();
            }
            checkScans(*orders);
        }
        break;
    default:
        // This branch does not go through readList, so no exception is tolerated here. The test is
        // isNull, not isEmpty: an empty label passes as long as it is not a null string.
        for (const auto& [id, label] : fulfillmentMerchantLabels(profileRowsOf(answer)).asKeyValueRange())
            fuzz::require(!label.isNull(), "every listed merchant has a label");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    // Values 0 to 3 pick the four record lists and the remaining one the merchant labels. A new
    // list needs its own case in readAnswer and a higher count here.
    const size_t list = input.choice(5);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (answer) readAnswer(list, *answer);
    return 0;
}
