/*
 * Decides whether the application is served under a tenant's own host and, if so, fetches that
 * tenant's public site. The host feeds the tenant check, and both feed the fetch, so a missing
 * host stops the chain before the repository is used.
 */
#include "features/company_site/presentation/providers/company_site_providers.h"

#include "core/models/public_tenant_context.h"
#include "core/network/laravel/backend_api_exception.h"
#include "features/company_site/data/repositories/company_site_repository.h"

namespace tarvo {

const Provider<std::shared_ptr<const CompanySiteRepository>> companySiteRepositoryProvider(
    [](Ref&) { return std::make_shared<const CompanySiteRepository>(); });

const Provider<std::optional<QString>> companySiteHostProvider(
    [](Ref&) -> std::optional<QString> { return std::nullopt; });

const Provider<bool> isCompanySiteHostProvider([](Ref& ref) {
    const std::optional<QString> host = ref.watch(companySiteHostProvider);
    if (!host || host->isEmpty()) return false;
    return PublicTenantContext{.hostName = host}.isTenantHost();
});

const FutureProvider<std::optional<PublicCompanySite>> publicCompanySiteProvider(
    [](Ref& ref) -> QCoro::Task<std::optional<PublicCompanySite>> {
        if (!ref.watch(isCompanySiteHostProvider)) co_return std::nullopt;
        // The check above has passed, so a host is present here and the empty fallback is not
        // reached.
        const QString host = ref.watch(companySiteHostProvider).value_or(QString());
        const auto repository = ref.read(companySiteRepositoryProvider);
        try {
            co_return co_await repository->fetchPublicSite(host);
        } catch (const BackendApiException& error) {
            // Only 404 means "no site" and falls through to the empty result; a 500, for example,
            // is rethrown.
            if (error.status() != 404) throw;
        }
        co_return std::nullopt;
    });

}  // namespace tarvo
