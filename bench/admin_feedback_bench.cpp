// The feedback administration's local work on its page of 100 suggestions, beside the bare JSON parse of
// the same page in the same run: the filter run on every keystroke of a search typed letter by letter
// (per keystroke), and the CSV text of all 100 rows. Both must stay far below one 16 ms frame.
#include "core/utils/json.h"
#include "features/feedback/data/repositories/feedback_repository.h"
#include "features/feedback/presentation/admin/admin_feedback_lists.h"

#include "build_kind.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <cstdio>
#include <string>

namespace {

constexpr int suggestionCount = 100;
// Seventeen characters, so one round of the filter benchmark runs the filter 17 times. Each row's
// title begins with these words, apart from the capital.
const QString typed = u"print every label"_s;

const QByteArray& pageAnswer() {
    // Built once, at the first call. The benchmarks make that call before their timing starts, so
    // building the page is not measured.
    static const QByteArray bytes = [] {
        const char* statuses[] = {"new", "under_review", "planned", "in_progress", "completed", "rejected", "duplicate"};
        tarvo::Json rows = tarvo::Json::array();
        // The remainders spread the values over the rows: seven statuses in turn, two types, and
        // votes falling from 100 to 1. The quotation marks in each title give the JSON and CSV
        // writers something to escape.
        for (int i = 0; i < suggestionCount; ++i)
            rows.push_back(tarvo::Json{{"id", "s-" + std::to_string(i)},
                                       {"title", "Print every label of runsheet " + std::to_string(i) + " at \"once\""},
                                       {"description", "Dispatchers print four hundred labels every morning and would save "
                                                       "an hour with one bulk print from the dispatch desk"},
                                       {"status", statuses[i % 7]},
                                       {"type", i % 2 ? "improvement" : "feature_request"},
                                       {"section_slug", "shipments"},
                                       {"author_display_name", "Margaret Whitfield-Henderson " + std::to_string(i)},
                                       {"author_role", "admin"},
                                       {"votes_count", 100 - i},
                                       {"supporting_companies_count", i % 9},
                                       {"comments_count", i % 4},
                                       {"created_at", "2026-12-01T10:00:00Z"}});
        return QByteArray::fromStdString(tarvo::Json{{"data", {{"items", rows}, {"page", 1}, {"has_more", true}}}}.dump());
    }();
    return bytes;
}

// The page's rows as the repository reads them, kept for the whole run so that the filter and CSV
// benchmarks work on the same list and leave reading out of their times.
const QList<tarvo::FeedbackSuggestion>& loaded() {
    static const QList<tarvo::FeedbackSuggestion> items =
        tarvo::FeedbackRepository::readSuggestionsPage(tarvo::Json::parse(pageAnswer().toStdString()), 1,
                                                       QDateTime::currentDateTimeUtc())
            .suggestions;
    return items;
}

// Time and work summed over all rounds of one benchmark. The library may call a benchmark several
// times while it settles on a round count, and those rounds are included too.
struct Totals {
    double seconds = 0;
    long units = 0;
    // For example, 0.00034 s over 17 keystrokes gives 20 us each. With no units it returns 0
    // instead of dividing by zero.
    double perUnitUs() const { return units ? seconds * 1e6 / double(units) : 0; }
};
Totals parseTotals;
Totals filterTotals;
Totals csvTotals;

// Runs the work once per round under its own timer and reports that time to the library, which is
// why the benchmarks are registered with UseManualTime. A round may hold several units, which
// count only in the totals.
template <typename Work>
void timed(benchmark::State& state, Totals& totals, long unitsPerRound, Work work) {
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        work();
        const double seconds = timer.nsecsElapsed() / 1e9;
        // The library is given the whole round, so its own figure for the filter covers 17
        // keystrokes; the line main prints is per keystroke.
        state.SetIterationTime(seconds);
        totals.seconds += seconds;
        totals.units += unitsPerRound;
    }
}

void BM_BareJsonParse(benchmark::State& state) {
    // Converted before the timing, so only the parse is measured.
    const std::string text = pageAnswer().toStdString();
    timed(state, parseTotals, 1, [&] { benchmark::DoNotOptimize(tarvo::Json::parse(text)); });
}

void BM_FilterPerKeystroke(benchmark::State& state) {
    const QList<tarvo::FeedbackSuggestion>& items = loaded();
    // Grows the search from one letter to the full text, filtering the whole list anew for each
    // prefix, as typing would.
    timed(state, filterTotals, typed.size(), [&] {
        for (int length = 1; length <= typed.size(); ++length)
            benchmark::DoNotOptimize(tarvo::filterAdminSuggestions(items, std::nullopt, typed.left(length)));
    });
}

void BM_CsvOfTheList(benchmark::State& state) {
    const QList<tarvo::FeedbackSuggestion>& items = loaded();
    timed(state, csvTotals, 1, [&] { benchmark::DoNotOptimize(tarvo::suggestionsCsv(items, false)); });
}

BENCHMARK(BM_BareJsonParse)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FilterPerKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CsvOfTheList)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The printed ratios divide by the parse time, so the summary appears only if all three
    // benchmarks ran; a filter on the command line can leave some out.
    if (parseTotals.units && filterTotals.units && csvTotals.units) {
        const double parse = parseTotals.perUnitUs();
        std::printf("100 suggestions: bare JSON parse of the page %.1f us; filter per keystroke %.1f us (%.2f of the "
                    "parse); CSV of the list %.1f us (%.2f of the parse); one frame is 16667 us\n",
                    parse, filterTotals.perUnitUs(), filterTotals.perUnitUs() / parse, csvTotals.perUnitUs(),
                    csvTotals.perUnitUs() / parse);
    }
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
