// Time per shipment to turn the bytes of a 1,000-row page answer into the shipment table's state,
// beside the bare JSON parse of the same bytes.
#include "core/utils/outside_json.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/presentation/providers/shipment_table_state.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtCore/QElapsedTimer>
#include <cstdio>

namespace {

// Serves as the number of rows built, the size passed to the page reader and the divisor for the
// time per shipment, so the three stay in step.
constexpr int rowCount = 1000;

// A page as the backend sends it: every field a list row carries, nested merchant and courier
// objects, Arabic texts, numbers given as numbers and as texts.
const QByteArray& pageBytes() {
    // Built on the first call and kept, so both benchmarks read the very same bytes.
    static const QByteArray bytes = [] {
        tarvo::Json rows = tarvo::Json::array();
        for (int row = 0; row < rowCount; ++row) {
            const std::string n = std::to_string(row);
            // Each row is JSON text joined around its number. Zeros pad the end of the id to
            // twelve digits: row 42 gives ten zeros and then 42. In the raw string the \n of the
            // notes stays a backslash and a letter, which the JSON parser turns into a line break.
            rows.push_back(tarvo::Json::parse(R"({
                "id":"6f1c2b9e-0000-4000-8000-)" + std::string(12 - n.size(), '0') + n + R"(",
                "tracking_number":"TRV-2024-)" + n + R"(","merchant_id":"m-17","merchant_name":"محمود السيد",
                "merchant_store_name":"متجر النيل","merchant":{"id":"m-17","profile":{"full_name":"محمود السيد",
                "store_name":"متجر النيل"}},"courier_id":"c-4","courier_name":"هاني عادل",
                "customer_name":"منى أحمد","customer_phone":"+2010012)" + n + R"(",
                "customer_address":"١٢ شارع النيل، الدقي","customer_city":"الجيزة","customer_area":"الدقي",
                "customer_latitude":30.0385,"customer_longitude":31.2118,"zone_id":4,"runsheet_id":null,
                "amount_to_collect":"1250.50","shipping_cost":45,"weight":1.5,"allow_partial_delivery":true,
                "original_item_count":3,"delivered_item_count":null,"open_package_allowed":false,
                "service_type":"standard","request_type":"FDP","admin_notes":"Contents: ملابس\nهش",
                "external_reference":"ORD-)" + n + R"(","max_delivery_attempts":3,"delivery_attempt_count":1,
                "pickup_request_id":null,"last_admin_edited_by":null,"last_admin_edited_at":null,
                "rescheduled_date":null,"failure_reason":null,"current_hub_id":2,"in_transit_to_hub_id":null,
                "in_transit_manifest_number":null,"deleted_at":null,"deleted_by":null,"deleted_by_name":null,
                "delete_reason":null,"company_id":"co-1","company_name":"تارفو","company_logo_url":null,
                "company_support_phone":"19000","company_code":"TRV","status":"out_for_delivery",
                "created_at":"2024-05-01T10:00:00.000000Z","updated_at":"2024-05-02T08:30:00.000000Z"})"));
        }
        // The total is far above the 1,000 rows and more are announced, so the answer reads as one
        // page of a longer list.
        const tarvo::Json answer{{"data", rows}, {"meta", {{"total", 48210}, {"has_more", true}}}};
        return QByteArray::fromStdString(answer.dump());
    }();
    return bytes;
}

// Kept at file level because main prints the ratio after the benchmarks have returned.
tarvo::bench::RunTotals parseTotals;
tarvo::bench::RunTotals roadTotals;

// Turns milliseconds per run into microseconds per shipment: a run of 5 ms is 5,000 us over 1,000
// rows, so 5 us each.
double perShipmentUs(const tarvo::bench::RunTotals& totals) { return totals.perRunMs() * 1e3 / rowCount; }

// The reader every answer of the REST client goes through.
tarvo::Json parsed(const QByteArray& bytes) { return *tarvo::parseOutsideJson(bytes); }

void BM_ParsePageJson(benchmark::State& state) {
    // Fetched before the timed runs, so making the bytes is not measured.
    const QByteArray& bytes = pageBytes();
    tarvo::bench::timedRuns(state, parseTotals, [&] { benchmark::DoNotOptimize(parsed(bytes)); });
}

// The parse, the records of the page and the table state that shows them.
void BM_PageIntoTableState(benchmark::State& state) {
    const QByteArray& bytes = pageBytes();
    // Every run parses the bytes again, so this total contains the parse that the other benchmark
    // measures alone; what it takes beyond that is the cost of the records and the state. The
    // state is created and destroyed inside the lambda, so no run starts with a table filled by an
    // earlier one.
    tarvo::bench::timedRuns(state, roadTotals, [&] {
        tarvo::ShipmentTableState table;
        table.page = tarvo::ShipmentPage::fromRestAnswer(parsed(bytes), 1, rowCount);
        benchmark::DoNotOptimize(table);
    });
}

// Both benchmarks have the same fixed count, so their averages rest on equally many runs.
BENCHMARK(BM_ParsePageJson)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_PageIntoTableState)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

// No QApplication is created, since nothing here shows a widget or needs an event loop.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both must have run: a filter that leaves one out would leave the ratio without one of its
    // sides.
    if (parseTotals.runs && roadTotals.runs)
        std::printf("per shipment: JSON parse %.2f us, parse to table state %.2f us, ratio %.2f\n",
                    perShipmentUs(parseTotals), perShipmentUs(roadTotals),
                    perShipmentUs(roadTotals) / perShipmentUs(parseTotals));
    return 0;
}
