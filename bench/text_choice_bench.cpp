// Time per text pick, the call every visible text makes on each re-label: trText reading the language's one
// flag, beside the pick as it used to be made (the language's localizations looked up by its code, their
// name lower-cased and compared on every call), in both languages.
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"

#include "build_kind.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int picksPerIteration = 1000;

// The earlier pick, kept here only as the yardstick.
struct LanguageTables {
    QString localeName;
};

const LanguageTables& tablesFor(const QString& code) {
    static const LanguageTables arabic{u"ar"_s};
    static const LanguageTables english{u"en"_s};
    if (code == u"ar") return arabic;
    if (code == u"en") return english;
    throw std::invalid_argument("no tables");
}

QString pickAsBefore(const QString& ar, const QString& en) {
    const LanguageTables* tables = &tablesFor(tarvo::AppLocaleRegistry::code());
    const bool english = tables && tables->localeName.toLower().startsWith(u"en");
    return tarvo::BusinessTerms::apply(english ? en : ar);
}

struct Totals {
    double seconds = 0;
    long picks = 0;
    double perPickNs() const { return picks ? seconds * 1e9 / double(picks) : 0; }
};
Totals nowTotals[2];
Totals beforeTotals[2];

template <typename Pick>
void picks(benchmark::State& state, Pick pick, Totals* totals) {
    const bool english = state.range(0) != 0;
    tarvo::AppLocaleRegistry::update(english ? u"en"_s : u"ar"_s);
    const QString ar = u"الشحنات"_s;
    const QString en = u"Shipments"_s;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < picksPerIteration; ++i) benchmark::DoNotOptimize(pick(ar, en));
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        totals[english].seconds += seconds;
        totals[english].picks += picksPerIteration;
    }
}

void BM_TrText(benchmark::State& state) { picks(state, tarvo::trText, nowTotals); }
void BM_PickAsBefore(benchmark::State& state) { picks(state, pickAsBefore, beforeTotals); }

BENCHMARK(BM_PickAsBefore)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrText)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int english = 0; english < 2; ++english) {
        const Totals& now = nowTotals[english];
        const Totals& before = beforeTotals[english];
        if (now.picks && before.picks)
            std::printf("%s pick: trText %.1f ns, as before %.1f ns, ratio before/now %.2f\n",
                        english ? "English" : "Arabic", now.perPickNs(), before.perPickNs(),
                        before.perPickNs() / now.perPickNs());
    }
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
