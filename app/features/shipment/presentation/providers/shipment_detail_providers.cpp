/*
 * Supplies the parts of a shipment's detail through the repository of the signed-in user, kept per
 * shipment id or, for settlement states, per joined list of ids. Watching the repository provider
 * makes a read run again when another repository takes its place. The detail, attempts, custody
 * and branch reads also watch the detail refresh counter, so one bump reloads those four together.
 * The whole timeline and the settlement states do not watch it and stay as read until invalidated
 * or given a new repository.
 */
#include "features/shipment/presentation/providers/shipment_detail_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// The profile once read; a profile that cannot be read counts as none.
QCoro::Task<std::optional<UserProfile>> profileOrNone(Ref& ref) {
    try {
        // The failure of the profile read is thrown at this await, so it has to stay inside the
        // try to be caught.
        co_return co_await ref.watch(userProfileProvider.future());
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace

const FutureProviderFamily<std::optional<Shipment>, QString> shipmentDetailProvider(
    [](Ref& ref, const QString& id) -> QCoro::Task<std::optional<Shipment>> {
        ref.watch(shipmentDetailRefreshProvider);
        const auto repository = ref.watch(shipmentRepositoryProvider);
        // The role decides which query runs, so the profile is awaited first; the helper watches
        // it, so a changed profile reads the shipment again.
        const std::optional<UserProfile> profile = co_await profileOrNone(ref);
        if (profile && profile->role == UserRole::merchant) co_return co_await repository->fetchMerchantShipmentById(id);
        co_return co_await repository->fetchShipmentById(id);
    });

const NotifierProviderFamily<ShipmentTimelineNotifier, QString> shipmentDetailTimelineProvider(
    [](const QString& id) { return std::make_unique<ShipmentTimelineNotifier>(id); });

const FutureProviderFamily<QList<Json>, QString> shipmentTimelineProvider(
    [](Ref& ref, const QString& id) -> QCoro::Task<QList<Json>> {
        const auto repository = ref.watch(shipmentRepositoryProvider);
        co_return co_await repository->getUnifiedShipmentTimeline(id);
    });

const FutureProviderFamily<QList<ShipmentAttempt>, QString> shipmentAttemptsProvider(
    [](Ref& ref, const QString& id) -> QCoro::Task<QList<ShipmentAttempt>> {
        ref.watch(shipmentDetailRefreshProvider);
        const auto repository = ref.watch(shipmentRepositoryProvider);
        co_return co_await repository->getShipmentAttempts(id);
    });

const FutureProviderFamily<ShipmentMoneyCustody, QString> shipmentMoneyCustodyProvider(
    [](Ref& ref, const QString& id) -> QCoro::Task<ShipmentMoneyCustody> {
        ref.watch(shipmentDetailRefreshProvider);
        const auto repository = ref.watch(shipmentRepositoryProvider);
        // Both requests go out before either is awaited; the custody read never fails.
        auto custody = repository->getShipmentCustodySnapshot(id);
        auto money = repository->getShipmentCourierMoney(id);
        ShipmentMoneyCustody result;
        result.custody = co_await std::move(custody);
        // A failed money read throws here and fails the whole provider, custody included.
        result.money = co_await std::move(money);
        co_return result;
    });

const FutureProviderFamily<std::optional<ShipmentBranchState>, QString> shipmentBranchStateProvider(
    [](Ref& ref, const QString& id) -> QCoro::Task<std::optional<ShipmentBranchState>> {
        ref.watch(shipmentDetailRefreshProvider);
        const auto repository = ref.watch(shipmentRepositoryProvider);
        co_return co_await repository->fetchShipmentBranchState(id);
    });

const FutureProviderFamily<QHash<QString, MerchantSettlementState>, QString> shipmentMerchantSettlementStatesProvider(
    [](Ref& ref, const QString& joinedIds) -> QCoro::Task<QHash<QString, MerchantSettlementState>> {
        const auto repository = ref.watch(shipmentRepositoryProvider);
        // The key "a|b" splits into a and b. The joined text is the key, so the same ids in
        // another order, "b|a", are read and kept separately.
        co_return co_await repository->getMerchantSettlementStates(joinedIds.split(u'|'));
    });

}  // namespace tarvo
