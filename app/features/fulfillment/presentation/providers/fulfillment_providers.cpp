/*
 * Supplies the fulfillment lists, all read through one repository provider that depends on the
 * signed-in user's id. Products, inbound requests and orders also depend on the user's profile,
 * which decides whether they are read at all and for which merchant. Inventory and merchants skip
 * that step and go straight to the repository.
 */
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/fulfillment/data/repositories/fulfillment_repository.h"

namespace tarvo {

namespace {

// What the merchant filter says: no profile yet, or the merchant to read for (none for staff).
struct MerchantFilter {
    // False stops the read, whereas true with no merchantId reads for every merchant. The two must
    // not be merged, or an unknown profile would ask for everything.
    bool profileKnown = false;
    std::optional<QString> merchantId;
};

// A merchant whose profile id is "m1" gives {true, "m1"}, and any other role gives {true,
// nullopt}. Watching the profile makes the calling provider run again when it arrives or changes.
MerchantFilter merchantFilterOf(Ref& ref) {
    const AsyncValue<std::optional<UserProfile>>& loaded = ref.watch(userProfileProvider);
    if (!loaded.hasValue() || !loaded.value()) return {};
    const UserProfile& profile = *loaded.value();
    return {true, profile.role == UserRole::merchant ? std::optional<QString>(profile.id) : std::nullopt};
}

}  // namespace

const Provider<std::shared_ptr<const FulfillmentRepository>> fulfillmentRepositoryProvider([](Ref& ref) {
    // The id itself is not used; watching it is what replaces the repository, and with it every
    // list that watches the repository.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const FulfillmentRepository>();
});

const FutureProvider<QList<FulfillmentProduct>> fulfillmentProductsProvider(
    [](Ref& ref) -> QCoro::Task<QList<FulfillmentProduct>> {
        const auto repository = ref.watch(fulfillmentRepositoryProvider);
        const MerchantFilter filter = merchantFilterOf(ref);
        // Both dependencies are watched before this early return, so the empty list is replaced by
        // a real read once the profile is known.
        if (!filter.profileKnown) co_return QList<FulfillmentProduct>();
        co_return co_await repository->getProducts(filter.merchantId);
    });

const FutureProvider<QList<FulfillmentInboundRequest>> fulfillmentInboundRequestsProvider(
    [](Ref& ref) -> QCoro::Task<QList<FulfillmentInboundRequest>> {
        const auto repository = ref.watch(fulfillmentRepositoryProvider);
        const MerchantFilter filter = merchantFilterOf(ref);
        if (!filter.profileKnown) co_return QList<FulfillmentInboundRequest>();
        co_return co_await repository->getInboundRequests(filter.merchantId);
    });

const FutureProvider<QList<FulfillmentOrder>> fulfillmentOrdersProvider(
    [](Ref& ref) -> QCoro::Task<QList<FulfillmentOrder>> {
        const auto repository = ref.watch(fulfillmentRepositoryProvider);
        const MerchantFilter filter = merchantFilterOf(ref);
        if (!filter.profileKnown) co_return QList<FulfillmentOrder>();
        co_return co_await repository->getOrders(filter.merchantId);
    });

// No profile filter applies, so this read does not wait for a profile.
const FutureProvider<QList<FulfillmentInventory>> fulfillmentInventoryProvider(
    [](Ref& ref) -> QCoro::Task<QList<FulfillmentInventory>> {
        const auto repository = ref.watch(fulfillmentRepositoryProvider);
        co_return co_await repository->getInventory();
    });

const FutureProvider<QList<Json>> fulfillmentMerchantsProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const auto repository = ref.watch(fulfillmentRepositoryProvider);
    co_return co_await repository->getMerchants();
});

}  // namespace tarvo
