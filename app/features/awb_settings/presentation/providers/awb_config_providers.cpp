/*
 * Chains the label data to the signed-in user: a changed user id rebuilds the repository, and both
 * future providers watch that repository, so they load again.
 */
#include "features/awb_settings/presentation/providers/awb_config_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/awb_settings/data/repositories/awb_config_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const AwbConfigRepository>> awbConfigRepositoryProvider([](Ref& ref) {
    // The value is not used; watching it is what ties the repository to the user.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const AwbConfigRepository>();
});

const FutureProvider<std::optional<AwbConfig>> awbConfigProvider([](Ref& ref) -> QCoro::Task<std::optional<AwbConfig>> {
    const auto repository = ref.watch(awbConfigRepositoryProvider);
    co_return co_await repository->getConfig();
});

const FutureProvider<QList<AwbConfig>> awbTemplatesProvider([](Ref& ref) -> QCoro::Task<QList<AwbConfig>> {
    const auto repository = ref.watch(awbConfigRepositoryProvider);
    co_return co_await repository->getTemplates();
});

}  // namespace tarvo
