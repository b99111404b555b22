// The merchant's store page at the size of a busy merchant: 20 stores, 500 pulled orders and 200 webhook
// deliveries each, from a loopback backend that answers every request after 20 ms. A full reload (a new
// page over empty lists) is timed to the first frame that shows all three blocks, beside the bare JSON parse
// of the same answers in the same run, with the requests it sent and the longest time the UI thread went
// without turning.
#include "build_kind.h"
#include "core/utils/outside_json.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/ecommerce/presentation/screens/ecommerce_integrations_screen.h"
#include "features/ecommerce/presentation/widgets/webhook_deliveries_section.h"
#include "features/ecommerce/presentation/widgets/store_orders_section.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>
#include <algorithm>
#include <cstdio>

namespace {

using tarvo::Json;
using tarvo::bench::RunTotals;
using tarvo::bench::timedRuns;

// With the two counts below this makes 20 * 500 = 10,000 orders and 20 * 200 = 4,000 deliveries,
// the totals the page must reach before a reload counts as shown.
constexpr int stores = 20;
constexpr int ordersPerStore = 500;
constexpr int deliveriesPerStore = 200;
constexpr int answerDelayMs = 20;

QByteArray answerOf(const Json& rows) { return QByteArray::fromStdString(Json{{"data", rows}}.dump()); }

// The rows and the request paths both take their ids from here, so the backend can match a path to
// the store it listed.
QString storeId(int n) { return u"store-%1"_s.arg(n); }

const QByteArray& storesAnswer() {
    static const QByteArray answer = [] {
        static const char* kinds[] = {"woocommerce", "shopify", "easyorders"};
        Json rows = Json::array();
        // Stores 0, 7 and 14 are in the error state and the other 17 are active; the three
        // providers take turns.
        for (int n = 0; n < stores; ++n)
            rows.push_back(Json{{"id", storeId(n)},
                                {"merchant_id", "m1"},
                                {"provider", kinds[n % 3]},
                                {"store_name", u"متجر النيل رقم %1"_s.arg(n)},
                                {"store_domain", u"nile-%1.example"_s.arg(n)},
                                {"status", n % 7 == 0 ? "error" : "active"},
                                {"last_sync_at", "2026-12-02T09:00:00Z"},
                                {"created_at", "2026-11-01T09:00:00Z"},
                                {"settings", Json{{"apiVersion", "2024-10"}, {"scopes", "read_orders,write_orders"}}}});
        return answerOf(rows);
    }();
    return answer;
}

// Builds one store's orders with one to four items each. Order 9 has 1 + 9 % 4 = 2 items, a total
// of 159.25 in EGP, a blank phone because 9 divides by 9, and the shipment sh-9 because it divides
// by 3.
QByteArray ordersAnswer(int store) {
    Json rows = Json::array();
    for (int n = 0; n < ordersPerStore; ++n) {
        Json items = Json::array();
        for (int i = 0; i < 1 + n % 4; ++i)
            items.push_back(Json{{"id", u"i%1"_s.arg(i)}, {"sku", "SKU-1"}, {"name", u"صابون زيت الزيتون %1"_s.arg(i)},
                                 {"quantity", 1 + i}, {"price", 75.5}});
        // The values are uneven on purpose of coverage: each fifth order has a lowercase currency
        // code, each ninth a phone of spaces only, and two in three have a null shipment.
        rows.push_back(Json{{"id", u"o-%1-%2"_s.arg(store).arg(n)},
                            {"integration_id", storeId(store)},
                            {"provider", "woocommerce"},
                            {"external_order_id", u"%1"_s.arg(1000 + n)},
                            {"external_order_name", u"#%1"_s.arg(1000 + n)},
                            {"order_status", "processing"},
                            {"currency", n % 5 == 0 ? "xof" : "EGP"},
                            {"total_amount", 150.25 + n},
                            {"customer_name", u"منى عبد الله %1"_s.arg(n)},
                            {"customer_phone", n % 9 == 0 ? "   " : "01001234567"},
                            {"customer_email", "mona@example.com"},
                            {"shipping_address", "12 شارع النيل، الدقي"},
                            {"shipping_city", "الجيزة"},
                            {"shipment_id", n % 3 == 0 ? Json(u"sh-%1"_s.arg(n)) : Json(nullptr)},
                            {"created_at", "2026-12-02T09:00:00Z"},
                            {"items", items}});
    }
    return answerOf(rows);
}

// The state index n % 6 also decides the last two fields: only failed (3) carries an error text,
// while failed, dead_letter and ignored (3 to 5) are replayable. Delivery 9 is therefore failed,
// replayable and at 9 % 5 = 4 attempts of 5.
QByteArray deliveriesAnswer(int store) {
    static const char* states[] = {"received", "processing", "succeeded", "failed", "dead_letter", "ignored"};
    Json rows = Json::array();
    for (int n = 0; n < deliveriesPerStore; ++n)
        rows.push_back(Json{{"delivery_id", u"d-%1-%2"_s.arg(store).arg(n)},
                            {"provider", "woocommerce"},
                            {"integration_id", storeId(store)},
                            {"store_name", u"متجر النيل رقم %1"_s.arg(store)},
                            {"event_type", "order.updated"},
                            {"external_order_id", u"%1"_s.arg(1000 + n)},
                            {"status", states[n % 6]},
                            {"http_status", 200},
                            {"attempt_count", n % 5},
                            {"max_attempts", 5},
                            {"received_at", "2026-12-02T09:00:00Z"},
                            {"last_error", n % 6 == 3 ? Json("The store did not answer in time") : Json(nullptr)},
                            {"is_replayable", n % 6 >= 3}});
    return answerOf(rows);
}

// Both lists are indexed by store number, so entry 3 of each belongs to store-3 and the two must
// stay equally long.
struct Answers {
    std::vector<QByteArray> orders;
    std::vector<QByteArray> deliveries;
};

// Serializes all 40 per-store answers on the first call and keeps them. Callers get references
// into this one object, so later requests and parses don't pay for building the JSON.
const Answers& answers() {
    static const Answers made = [] {
        Answers a;
        for (int n = 0; n < stores; ++n) {
            a.orders.push_back(ordersAnswer(n));
            a.deliveries.push_back(deliveriesAnswer(n));
        }
        return a;
    }();
    return made;
}

// Routes a request by its exact path. The store list is tried first, then the orders and
// deliveries of each store, and each answer carries the same delay.
tarvo::bench::LoopbackAnswer storeAnswer(const tarvo::bench::LoopbackRequest& request) {
    const QByteArray prefix = "/api/v1/integrations/stores";
    if (request.path == prefix) return {storesAnswer(), 200, answerDelayMs};
    for (int n = 0; n < stores; ++n) {
        // Paths are compared whole, not by their beginning, so store-1 can't take a request meant
        // for store-10.
        const QByteArray store = prefix + '/' + storeId(n).toUtf8();
        if (request.path == store + "/orders") return {answers().orders[size_t(n)], 200, answerDelayMs};
        if (request.path == store + "/deliveries") return {answers().deliveries[size_t(n)], 200, answerDelayMs};
    }
    // Any other path gets a successful empty list, so a further request from the page doesn't end
    // in an error.
    return {R"({"data":[]})", 200, answerDelayMs};
}

RunTotals parseTotals;

// The least reading can cost: the JSON of every answer a reload receives parsed, nothing more.
void BM_EcommerceBareParse(benchmark::State& state) {
    // One run parses the store list three times and then two answers for each of the 20 stores, 43
    // parses in all. If the page's set of requests changes, this must change with it, or the ratio
    // no longer compares the same answers.
    timedRuns(state, parseTotals, [] {
        for (int list = 0; list < 3; ++list) benchmark::DoNotOptimize(tarvo::parseOutsideJson(storesAnswer()));
        for (int n = 0; n < stores; ++n) {
            benchmark::DoNotOptimize(tarvo::parseOutsideJson(answers().orders[size_t(n)]));
            benchmark::DoNotOptimize(tarvo::parseOutsideJson(answers().deliveries[size_t(n)]));
        }
    });
}

RunTotals reloadTotals;
qint64 longestBlockMs = 0;
// Overwritten in each round, so the printed number is that of the last reload.
int requestsPerReload = 0;

// Each block shows its data: every store card, every delivery, every order in the table's model (the table
// itself lies below the first screenful, where it makes no rows). The blocks are found once: searching the
// page's tree between turns would itself hold the thread.
struct ShownBlocks {
    // These pointers belong to the screen, so the struct may be used only while that screen is
    // alive.
    std::vector<tarvo::AsyncValueFrame*> frames;

    // Looks the frames up by object name. All three must already exist in the screen's tree,
    // because allShown uses the pointers without checking them.
    explicit ShownBlocks(tarvo::EcommerceIntegrationsScreen& screen) {
        for (const char* block : {"ecommerce-stores-state", "ecommerce-deliveries-state", "ecommerce-orders-state"})
            frames.push_back(screen.findChild<tarvo::AsyncValueFrame*>(QString::fromLatin1(block)));
    }
    bool allShown(tarvo::EcommerceIntegrationsScreen& screen) const {
        for (const tarvo::AsyncValueFrame* frame : frames)
            if (frame->showing() != tarvo::AsyncValueFrame::Showing::data) return false;
        // A frame may show data before everything has arrived, so the counts are compared too: 20
        // cards, 4,000 deliveries and 10,000 order rows. The orders are counted in the model,
        // which needs no painted rows.
        return screen.storeCardCount() == stores && screen.deliveriesSection()->deliveryCount() == stores * deliveriesPerStore &&
               screen.ordersSection()->table()->tableView()->model()->rowCount() == stores * ordersPerStore;
    }
};

void BM_EcommerceFullReload(benchmark::State& state) {
    // The answers are made before the clock runs: the backend makes them on the window's thread.
    benchmark::DoNotOptimize(storesAnswer());
    // Filling both caches here keeps the JSON building out of the first round's reload time and
    // out of its longest block.
    benchmark::DoNotOptimize(answers());
    tarvo::bench::LoopbackBackend backend(storeAnswer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    for (auto _ : state) {
        // The backend serves all rounds and its count keeps growing, so a round's requests are the
        // difference from this value.
        const int before = backend.requests();
        // A new scope in each round keeps the lists of the previous reload from being reused. It
        // is declared before the screen, so it is destroyed after it.
        tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{tarvo::userProfileProvider.overrideWithValue(
            std::optional(tarvo::UserProfile{.id = u"m1"_s, .fullName = u"Mona"_s, .role = tarvo::UserRole::merchant}))}};
        tarvo::bench::UiTurnGaps turns;
        QElapsedTimer timer;
        timer.start();
        turns.start();
        tarvo::EcommerceIntegrationsScreen screen;
        screen.resize(1280, 1000);
        screen.show();
        // Made after show() and before the wait, so the tree search happens once and the loop
        // below only reads states and counts.
        const ShownBlocks blocks(screen);
        while (!blocks.allShown(screen)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Having the data is not yet a frame: grab() paints the screen at once, and only then is
        // the time read.
        benchmark::DoNotOptimize(screen.grab());
        const double seconds = timer.nsecsElapsed() / 1e9;
        turns.stop();
        // Takes the worst gap of all five reloads, the first one included.
        longestBlockMs = std::max(longestBlockMs, turns.longestMs());
        requestsPerReload = backend.requests() - before;
        reloadTotals.seconds += seconds;
        ++reloadTotals.runs;
        state.SetIterationTime(seconds);
    }
}

// Both use manual time, so only the seconds handed to the state are reported and the making and
// destroying of each round's objects stays out as far as the timers leave it out.
BENCHMARK(BM_EcommerceBareParse)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EcommerceFullReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the QApplication is constructed, because that is when Qt chooses its
    // platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // The averages are divided by each other, so nothing is printed when a command-line filter has
    // skipped either benchmark.
    if (reloadTotals.runs && parseTotals.runs)
        std::printf("full reload of the store page (%d stores, %d orders, %d deliveries, answers after %d ms): first "
                    "frame of all three blocks %.1f ms, the bare JSON parse of the same answers %.1f ms, ratio %.2f; "
                    "%d requests; longest UI-thread block %lld ms (limit 50)\n",
                    stores, stores * ordersPerStore, stores * deliveriesPerStore, answerDelayMs, reloadTotals.perRunMs(),
                    parseTotals.perRunMs(), reloadTotals.perRunMs() / parseTotals.perRunMs(), requestsPerReload,
                    qlonglong(longestBlockMs));
    return 0;
}
