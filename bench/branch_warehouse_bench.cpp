// The branch warehouse: a merchant intake of 500 pasted numbers received one after another against a
// loopback backend that answers after 20 ms (time per number beyond that delay, the longest time the UI
// thread went without turning, and the layout of the 500th result row beside the first); and one
// keystroke of the warehouse tab's search, its table of 20 rows built anew for the new query, beside the
// same 20 rows made alone.
#include "build_kind.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/branch_access_decision.h"
#include "features/branches/presentation/providers/branch_warehouse_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/branches/presentation/warehouse/branch_merchant_intake_dialog.h"
#include "features/branches/presentation/warehouse/branch_warehouse_rows.h"
#include "features/branches/presentation/warehouse/branch_warehouse_tab.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <cstdio>

namespace {

using tarvo::bench::RunTotals;
using tarvo::bench::timedRuns;

// Received one after another with 20 ms each, these numbers take at least 500 x 20 ms = 10 s, so
// one iteration is already a long run.
constexpr int intakeNumbers = 500;
constexpr int answerDelayMs = 20;

// The fields are given by position, so their order has to follow UserProfile's. Both scopes in
// these benchmarks take their signed-in user from here.
tarvo::UserProfile adminUser() { return tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::admin, u"co1"_s, 0, {}}; }

// The intake figures are those of the last iteration. An intakeResults of 0 tells main that the
// benchmark did not run.
double intakeSeconds = 0;
int intakeResults = 0;
qint64 intakeLongestBlockMs = 0;
double firstRowMs = 0;
double lastRowMs = 0;

// Brings the row into view and draws the list: what a user scrolling to it waits for.
double rowLayoutMs(tarvo::LazyList* list, QScrollArea& page, int row) {
    QElapsedTimer timer;
    timer.start();
    // Scrolling alone may leave work posted to the event loop, so a turn follows it, and the grab
    // then forces the visible part to be painted. All three steps are inside the measured time.
    list->scrollToRow(row);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(page.viewport()->grab());
    return timer.nsecsElapsed() / 1e6;
}

// Fills in the dialog untimed, times the submit until all results are in, and only then measures
// the two rows, so their drawing counts neither in the intake time nor in the longest block.
void BM_MerchantIntake(benchmark::State& state) {
    // Every request gets the same "received" answer, whatever its path.
    tarvo::bench::LoopbackBackend backend([](const tarvo::bench::LoopbackRequest&) {
        return tarvo::bench::LoopbackAnswer{R"({"data":{"result":"received"}})", 200, answerDelayMs};
    });
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(adminUser()))}};
    QStringList numbers;
    // awb-0 to awb-499, all different, so no line repeats another.
    for (int n = 0; n < intakeNumbers; ++n) numbers << u"awb-%1"_s.arg(n);
    for (auto _ : state) {
        QScrollArea page;
        page.setWidgetResizable(true);
        auto* dialog = new tarvo::BranchMerchantIntakeDialog(tarvo::Hub{.id = 7, .name = u"فرع مدينة نصر"_s}, [] {});
        // The scroll area takes ownership of the dialog, which is therefore deleted with the page
        // at the end of the iteration.
        page.setWidget(dialog);
        page.resize(560, 700);
        page.show();
        dialog->numbersField()->setPlainText(numbers.join(u'\n'));
        // Lets the showing and the pasted text settle before the clock starts.
        QCoreApplication::processEvents();
        tarvo::bench::UiTurnGaps turns;
        QElapsedTimer timer;
        timer.start();
        // Both clocks start before the submit, so the part of it that runs before the first wait
        // is measured too.
        turns.start();
        auto run = dialog->submit();
        // Both must hold before the loop ends: the dialog has stopped submitting, and it has at
        // least 500 results.
        while (dialog->isSubmitting() || dialog->results().size() < intakeNumbers)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        turns.stop();
        intakeSeconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(intakeSeconds);
        intakeLongestBlockMs = turns.longestMs();
        intakeResults = int(dialog->results().size());
        firstRowMs = rowLayoutMs(dialog->resultList(), page, 0);
        // Rows count from 0, so the 500th is row 499. It is measured after row 0, with the list
        // starting from its top.
        lastRowMs = rowLayoutMs(dialog->resultList(), page, intakeNumbers - 1);
        if (intakeResults != intakeNumbers) state.SkipWithError("a number went without its result line");
    }
}

// The optional fields vary so that several row shapes are drawn: odd rows have a courier, and rows
// divisible by 3 have no runsheet. Row 1 has a courier and runsheet 101, row 3 a courier alone,
// row 0 neither.
QList<tarvo::BranchWarehouseShipmentItem> pageRows() {
    QList<tarvo::BranchWarehouseShipmentItem> rows;
    for (int n = 0; n < 20; ++n) {
        tarvo::BranchWarehouseShipmentItem row;
        // BM_WarehouseKeystroke waits for the widget of s-19, the last row, so the row count and
        // this id pattern have to change together with that wait.
        row.id = u"s-%1"_s.arg(n);
        row.trackingNumber = u"TRV-2026-%1"_s.arg(n);
        row.customerName = u"منى أحمد %1"_s.arg(n);
        row.customerPhone = u"0100%1"_s.arg(1000000 + n);
        row.city = u"الجيزة"_s;
        row.amountToCollect = 250 + n;
        row.status = tarvo::ShipmentStatus::inWarehouse;
        row.courierName = n % 2 ? std::optional(u"كريم سامي"_s) : std::nullopt;
        row.courierId = n % 2 ? std::optional(u"c1"_s) : std::nullopt;
        row.runsheetId = n % 3 ? std::optional<qint64>(100 + n) : std::nullopt;
        // The row number is used as the minute, which is valid only up to 59.
        row.createdAt = QDateTime(QDate(2026, 3, 4), QTime(9, n));
        row.storeName = u"متجر النيل"_s;
        rows << row;
    }
    return rows;
}

// main prints the ratio of the two averages per run, so it needs both benchmarks to have run.
RunTotals keystrokeTotals;
RunTotals rowsAloneTotals;

// Uses no backend: overrides answer the profile, the access decision, the summary and the
// shipments at once, which leaves the work of the tab and its table in the measured time.
void BM_WarehouseKeystroke(benchmark::State& state) {
    const QList<tarvo::BranchWarehouseShipmentItem> rows = pageRows();
    // Shared by the shipments override, which writes the search it was asked for, and the timed
    // loop, which reads it to see that the new query has arrived.
    auto asked = std::make_shared<QString>();
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(adminUser())),
        tarvo::branchAccessDecisionProvider.overrideWith(
            [](tarvo::Ref&, const std::optional<qint64>&) -> QCoro::Task<tarvo::BranchAccessDecision> {
                co_return tarvo::BranchAccessDecision{.status = tarvo::BranchAccessStatus::authorized};
            }),
        tarvo::branchWarehouseSummaryProvider.overrideWith(
            [](tarvo::Ref&, const qint64&) -> QCoro::Task<tarvo::BranchWarehouseSummary> {
                co_return tarvo::BranchWarehouseSummary{9, 4, 3, 2, 5, 1};
            }),
        tarvo::branchWarehouseShipmentsProvider.overrideWith(
            [rows, asked](tarvo::Ref&, const tarvo::BranchWarehouseQuery& query)
                -> QCoro::Task<tarvo::BranchPageResult<tarvo::BranchWarehouseShipmentItem>> {
                *asked = query.search;
                // Returns the same 20 rows for every search and echoes the page asked for, so the
                // table's size never depends on the text typed.
                co_return tarvo::BranchPageResult<tarvo::BranchWarehouseShipmentItem>{rows, 400, query.page, 20};
            })}};
    QScrollArea page;
    page.setWidgetResizable(true);
    auto* tab =
        new tarvo::BranchWarehouseTab(tarvo::Hub{.id = 7, .name = u"فرع"_s},
                                      tarvo::BranchAccessDecision{.status = tarvo::BranchAccessStatus::authorized});
    page.setWidget(tab);
    page.resize(1280, 1000);
    page.show();
    // Gives the tab a turn of the event loop before the first timed keystroke.
    QCoreApplication::processEvents();
    const QString word = u"TRV-2026"_s;
    int next = 0;
    timedRuns(state, keystrokeTotals, [&] {
        // Each round a search not typed before: one typed again is answered from the kept page without
        // asking the backend, which the wait below waits for.
        const int round = next++;
        // The word has 8 characters. Rounds 0 to 7 type "T" up to "TRV-2026"; round 8 puts a 1 in
        // front and types "1T", and round 39 types "4TRV-2026". So all 40 rounds differ.
        const QString typed = (round < word.size() ? QString() : QString::number(round / word.size())) +
                              word.left(round % word.size() + 1);
        // As typing does: the filter bar follows the user's edits, and setText alone is none.
        tab->searchField()->setText(typed);
        emit tab->searchField()->textEdited(typed);
        // Waits for two signs: the override was asked for exactly this text, and the tab holds a
        // widget for the last row.
        while (*asked != typed || !tab->findChild<QWidget*>(u"branch-warehouse-row-s-19"_s))
            QCoreApplication::processEvents();
        // One more turn for events that the new rows have posted, so the grab below paints them
        // laid out.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(page.viewport()->grab());
    });
}

// The yardstick for the keystroke: the same 20 rows and a header in a section card, with no tab,
// search or provider around them.
void BM_WarehouseRowsAlone(benchmark::State& state) {
    const QList<tarvo::BranchWarehouseShipmentItem> rows = pageRows();
    // The callbacks do nothing, since no row is clicked here; they are made once, outside the
    // timed part.
    const tarvo::WarehouseRowActions actions{[](const QString&, bool) {}, [](const auto&) {}, [](const auto&) {},
                                             [](qint64) {}};
    QScrollArea page;
    page.setWidgetResizable(true);
    page.resize(1280, 1000);
    page.show();
    timedRuns(state, rowsAloneTotals, [&] {
        auto* list = new QWidget;
        auto* layout = new QVBoxLayout(list);
        layout->addWidget(tarvo::warehouseTableHeader());
        for (const auto& row : rows) layout->addWidget(tarvo::warehouseTableRow(row, actions));
        // Setting a new widget makes the scroll area delete the one before, so from the second
        // round on a run also pays for removing the old table.
        page.setWidget(new tarvo::AppSectionCard(list));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(page.viewport()->grab());
    });
}

BENCHMARK(BM_MerchantIntake)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
// 40 rounds pass five times through the 8 lengths of the word, so short and long searches weigh
// the same in the average.
BENCHMARK(BM_WarehouseKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_WarehouseRowsAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
    // Comes before the QApplication, which reads the platform name as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // Takes the delay off the time per number: 11 s for 500 numbers is 22 ms each, so 2 ms beyond
    // the 20 ms delay. The row ratio falls back to 0 when there is no first-row time to divide by.
    if (intakeResults > 0)
        std::printf(
            "merchant intake of %d numbers against a %d ms backend: %.0f ms in all, %.2f ms a number beyond the "
            "delay, longest UI-thread block %lld ms (limit 50); result row 500 laid out in %.2f ms beside "
            "row 1 in %.2f ms, ratio %.2f\n",
            intakeResults, answerDelayMs, intakeSeconds * 1e3, intakeSeconds * 1e3 / intakeResults - answerDelayMs,
            intakeLongestBlockMs, lastRowMs, firstRowMs, firstRowMs > 0 ? lastRowMs / firstRowMs : 0.0);
    // Averages per run are compared, so the two iteration counts need not be equal.
    if (keystrokeTotals.runs && rowsAloneTotals.runs)
        std::printf(
            "warehouse search keystroke, 20-row table for the new query: %.2f ms, the 20 rows made alone "
            "%.2f ms, ratio %.2f\n",
            keystrokeTotals.perRunMs(), rowsAloneTotals.perRunMs(),
            keystrokeTotals.perRunMs() / rowsAloneTotals.perRunMs());
    return 0;
}
