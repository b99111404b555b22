// Line-haul sacks: one keystroke of the office search over 5,000 loaded sacks (the visible list filtered
// and the shown window drawing what changed), and the search alone, beside a bare pass over the same list; and the labels of 200 and 1,000 sacks, laid out
// and written as a PDF, in ms per label beside a document of the same page count holding only text, with
// the longest time the UI thread went without turning while they were made.
#include "build_kind.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"
#include "core/printing/print_fonts.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/presentation/office/sack_search.h"
#include "features/sacks/presentation/office/sacks_screen.h"
#include "features/sacks/presentation/providers/sacks_providers.h"
#include "features/sacks/presentation/sack_labels.h"
#include "framework/async/run_off_thread.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <cstdio>
#include <map>

namespace {

using tarvo::bench::RunTotals;
using tarvo::bench::timedRuns;

constexpr int searchedSacks = 5000;
constexpr int labelsPerSheet = 2;

QList<tarvo::Sack> benchSacks(int count) {
    static const QStringList companies{u"شركة النيل للشحن"_s, u"Delta Cargo"_s, u"الإسكندرية إكسبريس"_s, u"Upper Egypt Lines"_s};
    static const QStringList places{u"فرع دمنهور"_s, u"فرع طنطا"_s, u"Alexandria Smouha branch"_s, u"فرع أسيوط"_s};
    static const QStringList cities{u"البحيرة"_s, u"الغربية"_s, u"الإسكندرية"_s, u"أسيوط"_s};
    QList<tarvo::Sack> sacks;
    for (int n = 0; n < count; ++n) {
        tarvo::Sack sack;
        sack.id = u"s%1"_s.arg(n);
        sack.code = QString::number(10000 + n);
        sack.trackingNumber = u"SK-2026-%1"_s.arg(n, 6, 10, QChar(u'0'));
        sack.status = n % 3 ? u"out_for_delivery"_s : u"created"_s;
        sack.merchantName = companies[n % companies.size()];
        sack.origin = u"فرع القاهرة"_s;
        sack.destination = places[n % places.size()];
        sack.city = cities[n % cities.size()];
        sack.pieces = n % 7;
        sack.createdAt = QDateTime(QDate(2026, 3, 5), QTime(9, 7));
        sacks.append(sack);
    }
    return sacks;
}

RunTotals keystrokeTotals;
RunTotals barePassTotals;
qsizetype lastVisible = 0;

void BM_SackSearchKeystroke(benchmark::State& state) {
    const QList<tarvo::Sack> sacks = benchSacks(searchedSacks);
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{tarvo::officeSacksProvider.overrideWith(
        [sacks](tarvo::Ref&, const std::optional<QString>&) -> QCoro::Task<QList<tarvo::Sack>> { co_return sacks; })}};
    tarvo::SacksScreen screen;
    screen.resize(1280, 1000);
    screen.show();
    while (screen.visibleSacks().size() != searchedSacks) QCoreApplication::processEvents();
    auto* search = screen.findChild<QLineEdit*>(u"sacks-search"_s);
    const QStringList typed{u"د"_s, u"دل"_s, u"دلت"_s, u"del"_s, u"delt"_s, u"10042"_s, u"نيل"_s, u""_s};
    int next = 0;
    // The shown window draws what the keystroke changed, as the program draws it: a grab on top of that
    // drew the whole window a second time. A second turn takes in what the first left posted (the page
    // taking the list's new height).
    timedRuns(state, keystrokeTotals, [&] {
        search->setText(typed[next++ % typed.size()]);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        lastVisible = screen.visibleSacks().size();
    });
}

// The search alone: the loaded list's forms, normalised once, filtered for each typed text.
RunTotals filterTotals;

void BM_SackSearchFilter(benchmark::State& state) {
    const tarvo::SackSearch search(benchSacks(searchedSacks));
    const QStringList typed{u"د"_s, u"دل"_s, u"دلت"_s, u"del"_s, u"delt"_s, u"10042"_s, u"نيل"_s, u""_s};
    int next = 0;
    timedRuns(state, filterTotals, [&] { benchmark::DoNotOptimize(search.visible(typed[next++ % typed.size()])); });
}

// The least a keystroke can cost: one pass over the same list comparing one text of each sack.
void BM_SackBarePass(benchmark::State& state) {
    const QList<tarvo::Sack> sacks = benchSacks(searchedSacks);
    const QString wanted = u"10042"_s;
    timedRuns(state, barePassTotals, [&] {
        qsizetype found = 0;
        for (const tarvo::Sack& sack : sacks) found += sack.code == wanted;
        benchmark::DoNotOptimize(found);
    });
}

struct LabelRun {
    double labelsMs = 0;
    double textMs = 0;
    int pages = 0;
    qint64 longestBlockMs = 0;
};
std::map<int, LabelRun> labelRuns;

QCoro::Task<QByteArray> savedOffThread(std::shared_ptr<tarvo::pdf::PdfDocument> document) {
    co_return co_await tarvo::runOffThread([document] { return document->save(); });
}

// As the print does: laid out and written off the UI thread, the UI thread turning meanwhile.
QByteArray labelsPdf(const QList<tarvo::Sack>& sacks, qint64& longestBlockMs) {
    tarvo::bench::UiTurnGaps turns;
    turns.start();
    auto document = std::make_shared<tarvo::pdf::PdfDocument>(tarvo::waitForTask(
        tarvo::buildSackLabels(sacks, u"ترفو للشحن"_s, labelsPerSheet, QDate(2026, 3, 5))));
    QByteArray bytes = tarvo::waitForTask(savedOffThread(document));
    turns.stop();
    longestBlockMs = std::max(longestBlockMs, turns.longestMs());
    return bytes;
}

QByteArray textOnlyPdf(int pages) {
    const tarvo::pdf::PdfFonts fonts = tarvo::printFonts(u"Cairo"_s);
    tarvo::pdf::PdfDocument document;
    for (int page = 0; page < pages; ++page)
        document.addPage({{595.28, 841.89}, 18},
                         tarvo::pdf::text(u"شكارة %1 — SK-2026-%1"_s.arg(page), {.font = fonts.font(24, true)}),
                         {Qt::RightToLeft});
    return document.save();
}

void BM_SackLabels(benchmark::State& state) {
    const int count = int(state.range(0));
    const QList<tarvo::Sack> sacks = benchSacks(count);
    LabelRun& run = labelRuns[count];
    run.pages = (count + labelsPerSheet - 1) / labelsPerSheet;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(labelsPdf(sacks, run.longestBlockMs));
        const double labels = timer.nsecsElapsed() / 1e6;
        timer.restart();
        benchmark::DoNotOptimize(textOnlyPdf(run.pages));
        run.textMs = timer.nsecsElapsed() / 1e6;
        run.labelsMs = labels;
        state.SetIterationTime(labels / 1e3);
    }
}

BENCHMARK(BM_SackSearchKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_SackSearchFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_SackBarePass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_SackLabels)->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    if (keystrokeTotals.runs && barePassTotals.runs)
        std::printf("sack search keystroke over %d sacks (list filtered and the window drawing what changed, %lld shown last): %.2f ms, a "
                    "bare pass over the same list %.3f ms, ratio %.1f\n",
                    searchedSacks, qlonglong(lastVisible), keystrokeTotals.perRunMs(), barePassTotals.perRunMs(),
                    keystrokeTotals.perRunMs() / barePassTotals.perRunMs());
    if (filterTotals.runs && barePassTotals.runs)
        std::printf("the search alone over the same list: %.3f ms, ratio to the bare pass %.1f\n", filterTotals.perRunMs(),
                    filterTotals.perRunMs() / barePassTotals.perRunMs());
    for (const auto& [count, run] : labelRuns)
        if (run.labelsMs > 0)
            std::printf("sack labels, %d at %d a sheet (%d pages): %.2f ms a label (%.0f ms in all), a text-only "
                        "document of %d pages %.0f ms, ratio %.2f; longest UI-thread block %lld ms (limit 50)\n",
                        count, labelsPerSheet, run.pages, run.labelsMs / count, run.labelsMs, run.pages, run.textMs,
                        run.textMs > 0 ? run.labelsMs / run.textMs : 0.0, run.longestBlockMs);
    return 0;
}
