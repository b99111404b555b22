/*
 * Defines where sack data comes from: one shared repository and three providers that read through
 * it, for the office lists, the courier's own sacks and one sack's details. Each of the three
 * watches the user id for its effect alone, so a change of user causes a new read.
 */
#include "features/sacks/presentation/providers/sacks_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/sacks/data/repositories/sacks_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const SacksRepository>> sacksRepositoryProvider(
    [](Ref&) { return std::make_shared<const SacksRepository>(); });

const FutureProviderFamily<QList<Sack>, std::optional<QString>> officeSacksProvider(
    [](Ref& ref, const std::optional<QString>& status) -> QCoro::Task<QList<Sack>> {
        ref.watch(currentUserIdProvider);
        // The shared pointer lives in the coroutine, keeping the repository alive until the
        // awaited call ends.
        const auto repository = ref.watch(sacksRepositoryProvider);
        // The parameter is a reference and may not outlast the wait, so the coroutine keeps a
        // copy.
        const std::optional<QString> filter = status;
        co_return co_await repository->list(filter);
    });

const FutureProvider<QList<Sack>> mySacksProvider([](Ref& ref) -> QCoro::Task<QList<Sack>> {
    ref.watch(currentUserIdProvider);
    const auto repository = ref.watch(sacksRepositoryProvider);
    co_return co_await repository->mine();
});

const FutureProviderFamily<Sack, QString> sackDetailsProvider([](Ref& ref, const QString& id) -> QCoro::Task<Sack> {
    ref.watch(currentUserIdProvider);
    const auto repository = ref.watch(sacksRepositoryProvider);
    const QString sackId = id;
    co_return co_await repository->details(sackId);
});

}  // namespace tarvo
