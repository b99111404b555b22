/*
 * Works out which company's brand is in force from three sources: the signed-in user's company,
 * the public address and the remembered company. Each source has its own provider that gives
 * nothing when it has no brand. activeBrandProvider watches them in order of rank and takes the
 * first brand it finds.
 */
#include "core/providers/brand_providers.h"

#include "core/network/laravel/apis/laravel_auth_api.h"
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/network/laravel/laravel_scope.h"

#include <QtCore/QObject>

namespace tarvo {

namespace {

// Rebuilds `provider` on each sign-in event until this build is over.
void reloadOnSignInChanges(Ref& ref, const detail::ProviderBase& provider) {
    // The listener is tied to this object, and deleting it on disposal ends the subscription. Each
    // build thus brings its own listener and does not pile up on those of earlier builds.
    auto* context = new QObject;
    ProviderContainer* container = &ref.container();
    LaravelAuthEvents::instance().listen(context, [container, &provider](const AuthStateChange&) {
        container->invalidate(provider);
    });
    ref.onDispose([context] { delete context; });
}

// A failed call, a missing answer and unreadable data all end as no brand, so the provider does
// not go into an error state over them.
QCoro::Task<std::optional<BrandConfig>> loadCompanyBrand() {
    try {
        LaravelAuthApi api(LaravelScope::backend());
        const std::optional<Json> answer = co_await api.companyBrand();
        if (answer) {
            std::optional<BrandConfig> brand = BrandConfig::fromJson(*answer);
            co_return brand;
        }
    } catch (...) {
        // An unreadable brand is no brand: the brand in force falls back.
    }
    co_return std::nullopt;
}

}  // namespace

const FutureProvider<std::optional<BrandConfig>> brandConfigProvider(
    [](Ref& ref) -> QCoro::Task<std::optional<BrandConfig>> {
        // Must come before the check for a user: a build made while nobody is signed in has to
        // hear the next sign-in, or it would stay empty.
        reloadOnSignInChanges(ref, brandConfigProvider);
        if (!BackendSession::instance().user()) co_return std::nullopt;
        co_return co_await loadCompanyBrand();
    });

const FutureProvider<PublicTenantContext> publicTenantContextProvider(
    [](Ref&) -> QCoro::Task<PublicTenantContext> { co_return PublicTenantContext{}; });

const Provider<std::optional<BrandConfig>> publicTenantBrandProvider([](Ref& ref) -> std::optional<BrandConfig> {
    const auto& context = ref.watch(publicTenantContextProvider);
    // While the context is loading or has failed there is no value, which counts as no brand.
    return context.hasValue() ? context.value().brand : std::nullopt;
});

const NotifierProvider<MobileTenantController> mobileTenantSelectionProvider;

const Provider<std::optional<BrandConfig>> mobileTenantBrandProvider([](Ref& ref) -> std::optional<BrandConfig> {
    const auto& selection = ref.watch(mobileTenantSelectionProvider);
    return selection ? std::optional(selection->brand) : std::nullopt;
});

const Provider<std::optional<BrandConfig>> activeBrandProvider([](Ref& ref) -> std::optional<BrandConfig> {
    const auto& company = ref.watch(brandConfigProvider);
    // A company brand that is still loading does not count, even with a value at hand, so the
    // lower ranks stand in until the load is over.
    if (!company.isLoading() && company.hasValue() && company.value()) return company.value();
    if (auto tenant = ref.watch(publicTenantBrandProvider)) return tenant;
    return ref.watch(mobileTenantBrandProvider);
});

}  // namespace tarvo
