/*
 * Provides the exceptions API, replaced whenever the signed-in user changes, and the summary read
 * through it; the summary watches the API, so it is read again for the next user.
 */
#include "features/operations/presentation/providers/exceptions_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/operations/data/repositories/exceptions_api.h"

namespace tarvo {

const Provider<std::shared_ptr<const ExceptionsApi>> exceptionsApiProvider([](Ref& ref) {
    ref.watch(currentUserIdProvider);
    return std::make_shared<const ExceptionsApi>();
});

const FutureProvider<ExceptionsSummary> exceptionsSummaryProvider([](Ref& ref) -> QCoro::Task<ExceptionsSummary> {
    const auto api = ref.watch(exceptionsApiProvider);
    co_return co_await api->summary();
});

}  // namespace tarvo
