/*
 * Loads demo leads in two steps: the repository fetches raw rows, then a worker turns them into
 * models. The filtered lists and the summary both go through leadsOf, and both watch the
 * repository, so a new repository recomputes them.
 */
#include "features/admin/presentation/providers/demo_lead_providers.h"

#include "core/providers/app_timing_providers.h"
#include "features/admin/data/repositories/demo_lead_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/run_off_thread.h"

namespace tarvo {

namespace {

// Takes the shared pointer by value, so the repository stays alive in the coroutine across both
// awaits.
QCoro::Task<QList<DemoLead>> leadsOf(std::shared_ptr<const DemoLeadRepository> repository, DemoLeadQuery query) {
    QList<Json> rows = co_await repository->listLeads(std::move(query));
    // The clock is read before the work moves off the thread; the worker gets only the moved rows
    // and that moment.
    co_return co_await runOffThread(
        [rows = std::move(rows), now = repository->now()] { return DemoLeadRepository::readLeads(rows, now); });
}

}  // namespace

const Provider<std::shared_ptr<const DemoLeadRepository>> demoLeadRepositoryProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const DemoLeadRepository>(ref.watch(clockProvider));
});

const FutureProviderFamily<QList<DemoLead>, DemoLeadQuery> demoLeadsProvider(
    [](Ref& ref, const DemoLeadQuery& query) -> QCoro::Task<QList<DemoLead>> {
        co_return co_await leadsOf(ref.watch(demoLeadRepositoryProvider), query);
    });

const FutureProvider<DemoLeadSummary> demoLeadSummaryProvider([](Ref& ref) -> QCoro::Task<DemoLeadSummary> {
    const auto repository = ref.watch(demoLeadRepositoryProvider);
    // Uses a default query of its own, so the counts don't depend on which filtered lists are
    // loaded.
    const QList<DemoLead> leads = co_await leadsOf(repository, DemoLeadQuery());
    co_return DemoLeadSummary::of(leads, repository->now());
});

}  // namespace tarvo
