// The shipment management screen over a page of 10,000 shipments: time from the page's answer to the
// first drawn frame and time per scrolled frame, beside the bare data table over the same rows; and the
// process's peak resident memory once both have been shown.
#include "build_kind.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/presentation/providers/shipment_table_controller.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "features/shipment_management/presentation/list/shipment_management_screen.h"
#include "features/shipment_management/presentation/list/shipment_table_model.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cstdio>

namespace {

// Both the screen and the bare table show this many rows, which is what makes their times
// comparable.
constexpr int rowCount = 10000;
// In the scrollbar's own units, added to its value once per frame.
constexpr int scrollStep = 120;

const tarvo::ShipmentPage& benchPage() {
    // Built on the first call and shared afterwards, so the screen and the bare table get the same
    // records.
    static const tarvo::ShipmentPage page = [] {
        tarvo::ShipmentPage built;
        for (int row = 0; row < rowCount; ++row) {
            const QString n = QString::number(row);
            // Records go through the JSON reader, as an answer's rows would. Rows divisible by
            // three are in the warehouse and the others out for delivery: 3,334 and 6,666 of the
            // 10,000.
            built.rows << tarvo::Shipment::fromJson(tarvo::Json{
                {"id", (u"s-"_s + n).toStdString()},
                {"tracking_number", (u"TRV-2024-"_s + n).toStdString()},
                {"merchant_id", "m-17"},
                {"merchant_store_name", "متجر النيل"},
                {"courier_id", "c-4"},
                {"courier_name", "هاني عادل"},
                {"customer_name", "منى أحمد"},
                {"customer_phone", "+2010012" + n.toStdString()},
                {"customer_address", "١٢ شارع النيل، الدقي"},
                {"city", "الجيزة"},
                {"amount_to_collect", 1250.5},
                {"shipping_cost", 45},
                {"status", row % 3 ? "out_for_delivery" : "in_warehouse"},
                {"created_at", "2024-05-01T10:00:00.000000Z"}});
        }
        // Equal to the rows held, so the page is the whole list and no further one is implied.
        built.total = rowCount;
        return built;
    }();
    return page;
}

// The shipment table without a backend: it holds what the test of the moment hands it.
class BenchShipmentTable : public tarvo::ShipmentTableController {
public:
    // No page means loading and a page means loaded. The flag is read from the state's own page,
    // so it must be set after the page has been moved in. Each call replaces the whole state,
    // keeping nothing of the one before.
    void answer(std::optional<tarvo::ShipmentPage> page) {
        tarvo::ShipmentTableState next;
        next.page = std::move(page);
        next.isLoading = !next.page;
        setState(std::move(next));
    }

protected:
    // The table starts as loading and stays so until a benchmark calls answer.
    State build() override {
        State loading;
        loading.isLoading = true;
        return loading;
    }
};

struct Totals {
    double seconds = 0;
    long frames = 0;
    // Gives 0 when no frame was timed, instead of dividing by zero.
    double perFrameMs() const { return frames ? seconds * 1000.0 / frames : 0; }
};
Totals screenFirstFrame;
Totals screenScroll;
Totals tableFirstFrame;
Totals tableScroll;
double peakMegabytes = 0;

// Runs the work once and returns the seconds it took; callers pass them to the benchmark as manual
// time and add them to their own totals.
double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// One frame: move the scrollbar a step (wrapping at the end) and paint the whole widget. Both pages scroll
// a table as tall as all its rows.
void scrollFrames(benchmark::State& state, QWidget& shown, QScrollBar* bar, Totals& totals) {
    for (auto _ : state) {
        const double seconds = timed([&] {
            const int next = bar->value() + scrollStep;
            // With a maximum of 300, a bar at 240 would go to 360 and so returns to 0. Without the
            // wrap the bar would clamp at its end, and the later frames would draw a page that no
            // longer moves.
            bar->setValue(next > bar->maximum() ? 0 : next);
            // The grab paints the widget into a pixmap at once, so the frame is complete inside
            // the timed work without waiting for a paint event.
            benchmark::DoNotOptimize(shown.grab());
        });
        state.SetIterationTime(seconds);
        totals.seconds += seconds;
        ++totals.frames;
    }
}

// The scope is declared before the screen, so the overrides are in place when the screen is
// constructed, and the screen is destroyed before the providers it uses.
struct ScreenUnderBench {
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, std::nullopt})),
        tarvo::shipmentTableControllerProvider.overrideWith([] { return std::make_unique<BenchShipmentTable>(); })}};
    tarvo::ShipmentManagementScreen screen;

    ScreenUnderBench() {
        screen.resize(1400, 900);
        screen.show();
        QCoreApplication::processEvents();
    }
    BenchShipmentTable& table() {
        // The cast holds because the override above creates this very type; another controller in
        // the override would make it undefined behaviour.
        return static_cast<BenchShipmentTable&>(scope.container().read(tarvo::shipmentTableControllerProvider.notifier()));
    }
    QScrollBar* scrollBar() { return screen.findChild<QScrollArea*>(u"shipments-list"_s)->verticalScrollBar(); }
    // The page lays out the table a turn or two after the answer; its rows in view then have their actions.
    void layOut() {
        // Turns the event loop at least once, then until a row's actions exist. It has no time
        // limit, so it must only be called after an answer with rows; an empty page would keep it
        // here forever.
        do {
            QCoreApplication::processEvents();
        } while (!screen.findChild<QWidget*>(u"shipment-row-actions"_s));
    }
};

void BM_ScreenAnswerToFirstFrame(benchmark::State& state) {
    // One screen serves all iterations, so its construction is outside the timing.
    ScreenUnderBench bench;
    for (auto _ : state) {
        // Puts the screen back to loading and lets it take that in before the clock starts, so
        // every iteration measures the step from loading to filled rather than one page replacing
        // another.
        bench.table().answer(std::nullopt);
        QCoreApplication::processEvents();
        const double seconds = timed([&] {
            bench.table().answer(benchPage());
            bench.layOut();
            benchmark::DoNotOptimize(bench.screen.grab());
        });
        state.SetIterationTime(seconds);
        screenFirstFrame.seconds += seconds;
        ++screenFirstFrame.frames;
    }
}

void BM_ScreenScrollFrame(benchmark::State& state) {
    ScreenUnderBench bench;
    bench.table().answer(benchPage());
    bench.layOut();
    // Draws the first full frame before the timing, so its cost does not fall on the first
    // scrolled one.
    bench.screen.grab();
    scrollFrames(state, bench.screen, bench.scrollBar(), screenScroll);
    // The peak belongs to the whole process and never falls, so it also covers the benchmarks that
    // ran earlier.
    peakMegabytes = tarvo::bench::peakResidentMegabytes();
}

// The bare data table over the same rows and columns, in a page that scrolls it as the screen's list does.
struct TableUnderBench {
    // Declared before the page because the table inside the page points to this model; members are
    // destroyed in reverse, so the table goes first.
    tarvo::ShipmentTableModel model{{benchPage().rows, tarvo::ShipmentTablePlan::full()}};
    QScrollArea page;

    TableUnderBench() {
        page.setWidgetResizable(true);
        // The scroll area takes ownership of the table and deletes it with itself.
        page.setWidget(new tarvo::PremiumDataTable(&model, {}));
        // The same size as the screen under test, so both grabs paint an equal area.
        page.resize(1400, 900);
        page.show();
        QCoreApplication::processEvents();
    }
};

void BM_DataTableAnswerToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = timed([&] {
            // The table has no loading state to return to, so each iteration builds a new one. Its
            // construction, first layout and destruction all fall inside the timed work.
            TableUnderBench bench;
            benchmark::DoNotOptimize(bench.page.grab());
        });
        state.SetIterationTime(seconds);
        tableFirstFrame.seconds += seconds;
        ++tableFirstFrame.frames;
    }
}

void BM_DataTableScrollFrame(benchmark::State& state) {
    TableUnderBench bench;
    bench.page.grab();
    scrollFrames(state, bench.page, bench.page.verticalScrollBar(), tableScroll);
}

BENCHMARK(BM_DataTableAnswerToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ScreenAnswerToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DataTableScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
// Registered last, so that by default the bare table has already been shown when this benchmark
// reads the peak memory.
BENCHMARK(BM_ScreenScrollFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    // Set before the QApplication is constructed, since that is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Each ratio needs both of its sides, so a filtered run prints only the pairs that were
    // measured in full.
    if (screenFirstFrame.frames && tableFirstFrame.frames)
        std::printf("answer to first frame: screen %.1f ms, data table %.1f ms, ratio %.2f\n",
                    screenFirstFrame.perFrameMs(), tableFirstFrame.perFrameMs(),
                    screenFirstFrame.perFrameMs() / tableFirstFrame.perFrameMs());
    if (screenScroll.frames && tableScroll.frames)
        std::printf("per scrolled frame: screen %.3f ms, data table %.3f ms, ratio %.2f\n", screenScroll.perFrameMs(),
                    tableScroll.perFrameMs(), screenScroll.perFrameMs() / tableScroll.perFrameMs());
    // Stays 0 unless the screen's scroll benchmark ran, and then nothing is printed.
    if (peakMegabytes > 0) std::printf("peak resident memory with the screen open: %.1f MB\n", peakMegabytes);
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
