// Merchant fulfillment at the size of a busy warehouse: 2,000 products against 20,000 stock rows. Their
// answers read into records, beside the bare JSON parse of the same answers in the same run; the stock
// summed per product with the warehouse's lines and search forms made; the warehouse inventory and the
// merchant's products shown from a loopback backend, with the longest time the UI thread went without
// turning; and one keystroke of the inventory search, filtered and drawn again.
#include "build_kind.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/outside_json.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_json_rules.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "features/fulfillment/data/models/fulfillment_stock.h"
#include "features/fulfillment/presentation/screens/admin/admin_inventory_screen.h"
#include "features/fulfillment/presentation/screens/merchant/merchant_inventory_screen.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <cstdio>

namespace {

using tarvo::Json;
using tarvo::bench::RunTotals;
using tarvo::bench::timedRuns;

// 2,000 products with 10 rows each make the 20,000 stock rows, and 50 merchants get 40 products
// each. The waiting loops below compare the lines shown with the product count, so the answers and
// those conditions must change together.
constexpr int products = 2000;
constexpr int rowsPerProduct = 10;
constexpr int merchants = 50;

// Puts the rows under "data", where the readers below look for them.
QByteArray answerOf(const Json& rows) { return QByteArray::fromStdString(Json{{"data", rows}}.dump()); }

// Built on the first call and kept, so all the benchmarks work on the same bytes, whether they
// parse them directly or get them through the loopback backend.
const QByteArray& productsAnswer() {
    static const QByteArray answer = [] {
        // Arabic and Latin names alternate so that the search forms and the drawing meet both
        // scripts. Product 5 is "Sandalwood candle 5", with SKU-00005 and barcode 622000000005:
        // the numbers are padded to five and nine digits. Weights run from 0.25 to 3.0 and start
        // over every twelve products.
        static const QStringList names{u"عطر عود شرقي"_s, u"Sandalwood candle"_s, u"صابون زيت الزيتون"_s, u"Leather wallet"_s};
        Json rows = Json::array();
        for (int n = 0; n < products; ++n)
            rows.push_back(Json{{"id", u"p%1"_s.arg(n)},
                                {"company_id", "co1"},
                                {"merchant_id", u"m%1"_s.arg(n % merchants)},
                                {"sku", u"SKU-%1"_s.arg(n, 5, 10, QChar(u'0'))},
                                {"barcode", u"622%1"_s.arg(n, 9, 10, QChar(u'0'))},
                                {"name", names[n % names.size()] + u' ' + QString::number(n)},
                                {"weight", 0.25 * (n % 12 + 1)},
                                {"is_active", true},
                                {"created_at", "2026-03-05T09:07:00.000000Z"},
                                {"updated_at", "2026-03-06T10:00:00.000000Z"}});
        return answerOf(rows);
    }();
    return answer;
}

// Row n belongs to product n modulo 2,000, so product 7 owns rows 7, 2007 and so on up to 18007.
// The rows of one product lie far apart in the answer, and summing them cannot rely on neighbours.
const QByteArray& stockAnswer() {
    static const QByteArray answer = [] {
        Json rows = Json::array();
        for (int n = 0; n < products * rowsPerProduct; ++n) {
            // The ten rows of a product are 2,000 apart, which is 11 modulo 17, so they hold ten
            // different quantities between 0 and 16. At most one of them is zero and every
            // product's sum is above zero, which the waiting conditions of both screens need in
            // order to end.
            const int onHand = n % 17;
            // Every third row has up to two pieces allocated, capped by what is on hand so that
            // the available quantity never goes negative: row 3 has 3 on hand, 2 allocated and 1
            // available; row 18 has 1, 1 and 0.
            const int allocated = n % 3 == 0 ? std::min(onHand, 2) : 0;
            rows.push_back(Json{{"id", u"s%1"_s.arg(n)},
                                {"company_id", "co1"},
                                {"product_id", u"p%1"_s.arg(n % products)},
                                {"bin_location", u"Aisle %1, Rack %2, Bin %3"_s.arg(n % 30).arg(n % 7).arg(n % 50)},
                                {"quantity_on_hand", onHand},
                                {"quantity_allocated", allocated},
                                {"quantity_available", onHand - allocated},
                                {"created_at", "2026-03-05T09:07:00.000000Z"},
                                {"updated_at", "2026-03-06T10:00:00.000000Z"}});
        }
        return answerOf(rows);
    }();
    return answer;
}

// The ids m0 to m49 are the ones the products refer to, so each product finds a store name for its
// label.
const QByteArray& merchantsAnswer() {
    static const QByteArray answer = [] {
        Json rows = Json::array();
        for (int n = 0; n < merchants; ++n)
            rows.push_back(Json{{"id", u"m%1"_s.arg(n)}, {"store_name", u"متجر رقم %1"_s.arg(n)}});
        return answerOf(rows);
    }();
    return answer;
}

// Matches the path exactly and looks at nothing else in the request, so each list comes whole in a
// single answer. Other requests get an empty list rather than an error, which lets a page finish
// its remaining reads.
tarvo::bench::LoopbackAnswer warehouseAnswer(const tarvo::bench::LoopbackRequest& request) {
    if (request.path == "/api/v1/fulfillment/products") return {productsAnswer()};
    if (request.path == "/api/v1/fulfillment/inventory") return {stockAnswer()};
    if (request.path == "/api/v1/profiles") return {merchantsAnswer()};
    return {R"({"data":[]})"};
}

// Filled by the benchmarks and read by main after they have all run. The parse total is also the
// divisor of the ratios printed there, which makes them comparable between machines of different
// speed.
RunTotals parseTotals;
RunTotals readTotals;
RunTotals sumTotals;

// The least reading can cost: the JSON of both answers parsed, nothing more.
void BM_FulfillmentBareParse(benchmark::State& state) {
    // Parses the same two answers as the reading benchmark, so the difference between the two is
    // the cost of making the records.
    timedRuns(state, parseTotals, [] {
        benchmark::DoNotOptimize(tarvo::parseOutsideJson(productsAnswer()));
        benchmark::DoNotOptimize(tarvo::parseOutsideJson(stockAnswer()));
    });
}

// As the repository reads them: parsed, the objects of "data" taken, each row read strictly.
void BM_FulfillmentRead(benchmark::State& state) {
    timedRuns(state, readTotals, [] {
        benchmark::DoNotOptimize(tarvo::fulfillmentRecords<tarvo::FulfillmentProduct>(
            tarvo::objectList(*tarvo::parseOutsideJson(productsAnswer()))));
        benchmark::DoNotOptimize(tarvo::fulfillmentRecords<tarvo::FulfillmentInventory>(
            tarvo::objectList(*tarvo::parseOutsideJson(stockAnswer()))));
    });
}

// The sums per product through one map, and the warehouse's lines and search forms over them.
void BM_FulfillmentSum(benchmark::State& state) {
    // The records and labels are read once, outside the timed part, so the runs measure only the
    // summing and what is built from it.
    const auto productRows = tarvo::fulfillmentRecords<tarvo::FulfillmentProduct>(
        tarvo::objectList(*tarvo::parseOutsideJson(productsAnswer())));
    const auto stockRows = tarvo::fulfillmentRecords<tarvo::FulfillmentInventory>(
        tarvo::objectList(*tarvo::parseOutsideJson(stockAnswer())));
    const auto labels = tarvo::fulfillmentMerchantLabels(tarvo::objectList(*tarvo::parseOutsideJson(merchantsAnswer())));
    timedRuns(state, sumTotals, [&] {
        // One set of totals per run serves both the warehouse's lines and the merchant's products,
        // so the stock rows are summed once and not once per view.
        const tarvo::FulfillmentStockTotals totals(stockRows);
        benchmark::DoNotOptimize(tarvo::AdminInventorySearch(tarvo::adminProductLines(productRows, totals, labels)));
        benchmark::DoNotOptimize(tarvo::stockedProducts(productRows, totals));
    });
}

// The company is the one the generated rows carry; only the role differs between the two pages.
tarvo::UserProfile staff(tarvo::UserRole role) {
    return tarvo::UserProfile{.id = u"u1"_s, .fullName = u"N"_s, .role = role, .companyId = u"co1"_s};
}

// Tallies of one page: the time of its runs, the worst gap over all of them, and the number of
// lines seen when the page was last checked.
struct ShowRun {
    RunTotals totals;
    qint64 longestBlockMs = 0;
    qsizetype shown = 0;
};
ShowRun warehouseShow;
ShowRun merchantShow;

// From a new page to its first cards drawn, over the loopback backend: the reads, their records, the sums.
template <typename Screen, typename Done>
void showFromTheBackend(benchmark::State& state, ShowRun& run, tarvo::UserRole role, Done done) {
    // Backend and override stay up for all the iterations; the override is declared second and so
    // is gone before the server closes.
    tarvo::bench::LoopbackBackend backend(warehouseAnswer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    for (auto _ : state) {
        // Each iteration gets its own scope, made before the timer starts. It has to be declared
        // before the page, so that the page is destroyed first and never outlives the providers it
        // reads.
        tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
            tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(staff(role)))}};
        tarvo::bench::UiTurnGaps turns;
        QElapsedTimer timer;
        timer.start();
        // Started before the page is built, so a slow constructor counts as a block too.
        turns.start();
        Screen screen;
        screen.resize(1280, 1000);
        screen.show();
        while (!done(screen)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Draws the page into an image, which puts the painting of the first cards inside the
        // measured time even though nothing reaches a real display.
        benchmark::DoNotOptimize(screen.grab());
        // Taken before the gap measure stops and before the page is destroyed, so closing the page
        // is not part of the figure.
        const double seconds = timer.nsecsElapsed() / 1e9;
        turns.stop();
        run.longestBlockMs = std::max(run.longestBlockMs, turns.longestMs());
        run.totals.seconds += seconds;
        // Counted by hand because this loop does not go through timedRuns; the same seconds go to
        // the tally and to the benchmark library.
        ++run.totals.runs;
        state.SetIterationTime(seconds);
    }
}

void BM_WarehouseInventoryShown(benchmark::State& state) {
    showFromTheBackend<tarvo::AdminInventoryScreen>(state, warehouseShow, tarvo::UserRole::admin,
                                                    [](tarvo::AdminInventoryScreen& screen) {
                                                        // Stored on every check, so the value left for the
                                                        // report is that of the check that ended the wait.
                                                        // The size comparison comes first in the condition
                                                        // below because first() needs a list that is not
                                                        // empty.
                                                        warehouseShow.shown = screen.shownLines().size();
                                                        // Products, stock and merchants all read.
                                                        return screen.shownLines().size() == products &&
                                                               screen.shownLines().first().merchantLabel &&
                                                               screen.shownLines().first().stock.onHand > 0 &&
                                                               screen.list()->isVisible() &&
                                                               screen.list()->rowsMade() > 0;
                                                    });
}

// Waits for all 2,000 products, whichever of the 50 merchants they belong to. Unlike the warehouse
// page it asks for no merchant label, only for summed stock and cards already made.
void BM_MerchantProductsShown(benchmark::State& state) {
    showFromTheBackend<tarvo::MerchantInventoryScreen>(state, merchantShow, tarvo::UserRole::operation,
                                                       [](tarvo::MerchantInventoryScreen& screen) {
                                                           merchantShow.shown = screen.lines().size();
                                                           return screen.lines().size() == products &&
                                                                  screen.lines().first().stock.onHand > 0 &&
                                                                  screen.list()->isVisible() &&
                                                                  screen.list()->rowsMade() > 0;
                                                       });
}

RunTotals keystrokeTotals;
qsizetype lastShown = 0;

// Keeps one page open for all the runs. Loading it is left out of the timing, so a run covers the
// change of text, the filtering and the drawing.
void BM_InventorySearchKeystroke(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend(warehouseAnswer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{tarvo::userProfileProvider.overrideWithValue(
        std::optional<tarvo::UserProfile>(staff(tarvo::UserRole::admin)))}};
    tarvo::AdminInventoryScreen screen;
    screen.resize(1280, 1000);
    screen.show();
    // Lines can be there before the store names are, and one of the typed texts is a store name,
    // so the wait also asks for a label.
    while (screen.shownLines().size() != products || !screen.shownLines().first().merchantLabel)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Found by its object name, which has to stay the same as the one the page sets.
    auto* search = screen.findChild<QLineEdit*>(u"admin-inventory-search"_s);
    // Covers a word growing letter by letter, lower case against names and codes written with
    // capitals, the start of a barcode and a store name. As prefixes, "sku-01" fits products 1000
    // to 1999 and the barcode text products 100 to 199. Each text differs from the one before it,
    // since QLineEdit reports no change when the same text is set again.
    const QStringList typed{u"ع"_s, u"عط"_s, u"عطر"_s, u"san"_s, u"sku-01"_s, u"6220000001"_s, u"متجر رقم 4"_s, u""_s};
    int next = 0;
    timedRuns(state, keystrokeTotals, [&] {
        search->setText(typed[next++ % typed.size()]);
        // Lets work that the text change has queued run before the page is drawn.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(screen.grab());
        // Overwritten by each run, so the report shows the count for the last text typed, not an
        // average.
        lastShown = screen.shownLines().size();
    });
}

BENCHMARK(BM_FulfillmentBareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FulfillmentRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FulfillmentSum)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WarehouseInventoryShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MerchantProductsShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
// Forty runs take the eight texts through five full rounds, so each text weighs the same in the
// mean.
BENCHMARK(BM_InventorySearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which chooses its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // A filter can leave benchmarks out. Each line is printed only when the runs it divides by
    // took place.
    if (parseTotals.runs && readTotals.runs)
        std::printf("reading %d products and %d stock rows: %.1f ms, the bare JSON parse of the same answers %.1f ms, "
                    "ratio %.2f\n",
                    products, products * rowsPerProduct, readTotals.perRunMs(), parseTotals.perRunMs(),
                    readTotals.perRunMs() / parseTotals.perRunMs());
    if (sumTotals.runs && parseTotals.runs)
        std::printf("summing the stock per product with the warehouse's lines and search forms: %.1f ms, ratio to the "
                    "bare parse %.2f\n",
                    sumTotals.perRunMs(), sumTotals.perRunMs() / parseTotals.perRunMs());
    // Pointers keep the tallies from being copied into the pairs. If the bare parse was filtered
    // out, the page's time is still printed and its ratio shows as 0.00.
    for (const auto& [name, run] : {std::pair{"warehouse inventory", &warehouseShow}, std::pair{"merchant products", &merchantShow}})
        if (run->totals.runs)
            std::printf("%s shown from the loopback backend (%lld products): %.1f ms, ratio to the bare parse %.2f; "
                        "longest UI-thread block %lld ms (limit 50)\n",
                        name, qlonglong(run->shown), run->totals.perRunMs(),
                        parseTotals.runs ? run->totals.perRunMs() / parseTotals.perRunMs() : 0.0, run->longestBlockMs);
    if (keystrokeTotals.runs)
        std::printf("inventory search keystroke over %d products (filtered and drawn again, %lld shown last): %.2f ms "
                    "(a frame is 16)\n",
                    products, qlonglong(lastShown), keystrokeTotals.perRunMs());
    return 0;
}
