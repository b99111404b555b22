// Time per answer of the support assistant over the 48 suggested questions (every role, both languages),
// beside the normalisation alone of the same questions, in one run: an answer scores all 55 guides, so
// it costs many times a normalisation, and both must stay far below one 16 ms frame.
#include "features/support/data/models/assistant_quick_prompts.h"
#include "features/support/data/services/tarvo_smart_assistant_engine.h"

#include "build_kind.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QList>
#include <cstdio>

namespace {

using tarvo::TarvoSmartAssistantEngine;
using tarvo::UserRole;

// An empty role stands for asking without one, a case of its own beside the four roles.
struct Asked {
    QString query;
    bool isEn;
    std::optional<UserRole> role;
};

// Walks both languages and five role cases, the first being no role, and keeps with each prompt
// the language and role it was offered for, so it is asked under the same conditions.
QList<Asked> suggestedQuestions() {
    QList<Asked> all;
    const std::optional<UserRole> roles[] = {std::nullopt, UserRole::merchant, UserRole::courier, UserRole::finance,
                                             UserRole::admin};
    for (const bool isEn : {true, false})
        for (const auto role : roles)
            for (const auto& prompt : tarvo::assistantQuickPrompts(isEn, role)) all.append({prompt.query, isEn, role});
    return all;
}

// Sums over all rounds. For example, 48 questions in 0.0024 s come to 50 us each; with no
// questions the result is 0 rather than a division by zero.
struct Totals {
    double seconds = 0;
    long questions = 0;
    double perQuestionUs() const { return questions ? seconds * 1e6 / double(questions) : 0; }
};
Totals answerTotals;
Totals normalizeTotals;

template <typename Ask>
void askAll(benchmark::State& state, Ask ask, Totals& totals) {
    // Collected before the rounds, so building the list is not part of any measured time.
    const QList<Asked> questions = suggestedQuestions();
    (void)TarvoSmartAssistantEngine::answer(u"warm up"_s, true, std::nullopt);  // the guides are prepared once
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // One round asks the whole list, so the time the library reports is per pass; main()
        // prints the time per question from the totals.
        for (const Asked& asked : questions) ask(asked);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        totals.seconds += seconds;
        totals.questions += questions.size();
    }
    state.counters["questions"] = double(questions.size());
}

void BM_Answer(benchmark::State& state) {
    askAll(state, [](const Asked& a) { benchmark::DoNotOptimize(TarvoSmartAssistantEngine::answer(a.query, a.isEn, a.role)); },
           answerTotals);
}
void BM_NormalizeOnly(benchmark::State& state) {
    askAll(state, [](const Asked& a) { benchmark::DoNotOptimize(TarvoSmartAssistantEngine::normalize(a.query)); },
           normalizeTotals);
}

// No iteration count is fixed, so the library may call the function several times while it settles
// on one. The totals take in those trial rounds too, which is harmless to an average because time
// and questions grow together.
BENCHMARK(BM_NormalizeOnly)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Answer)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Either benchmark can be filtered out on the command line, and the ratio needs both.
    if (answerTotals.questions && normalizeTotals.questions)
        std::printf("per suggested question: answer %.1f us, normalize alone %.2f us, ratio %.0f; one frame is "
                    "16667 us\n",
                    answerTotals.perQuestionUs(), normalizeTotals.perQuestionUs(),
                    answerTotals.perQuestionUs() / normalizeTotals.perQuestionUs());
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
