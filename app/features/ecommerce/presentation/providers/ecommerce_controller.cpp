/*
 * Carries out store changes for the screens: each one reads the repository provider, awaits a
 * single repository call and then invalidates the providers whose lists may now differ. Changes
 * run inside runAction, which makes the outcome from what the lambda returns or throws, while the
 * validations await the repository directly. A change that invalidates takes a lifetime token
 * before its await and tests it afterwards, since the controller may no longer be current by then.
 */
#include "features/ecommerce/presentation/providers/ecommerce_controller.h"

#include "features/ecommerce/data/repositories/ecommerce_repository.h"
#include "features/ecommerce/presentation/providers/ecommerce_providers.h"

namespace tarvo {

const NotifierProvider<EcommerceController> ecommerceControllerProvider;

QCoro::Task<ActionOutcome<>> EcommerceController::connectWooCommerce(QString consumerKey, QString consumerSecret,
                                                                     QString storeName, QString storeUrl) {
    // The lambda holds copies of the texts but only a plain pointer to the controller, so after
    // the await its body must test alive before it uses ref().
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(ecommerceRepositoryProvider);
        co_await repository->connectWooCommerce(consumerKey, consumerSecret, storeName, storeUrl);
        // An exception from the await skips this line, so a failed connect leaves the store list
        // as it was.
        if (alive.current()) ref().invalidate(ecommerceIntegrationsProvider);
    });
}

QCoro::Task<ActionOutcome<>> EcommerceController::connectEasyOrders(QString apiKey, QString storeName,
                                                                    QString storeIdOrUrl, QString webhookSecret) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(ecommerceRepositoryProvider);
        co_await repository->connectEasyOrders(apiKey, storeName, storeIdOrUrl, webhookSecret);
        if (alive.current()) ref().invalidate(ecommerceIntegrationsProvider);
    });
}

QCoro::Task<ActionOutcome<QString>> EcommerceController::startShopifyOAuth(QString shopDomain, QString storeName) {
    // Needs no lifetime token, because nothing of the controller is used in this body after the
    // await.
    return runAction([=, this]() -> QCoro::Task<QString> {
        const auto repository = ref().read(ecommerceRepositoryProvider);
        co_return co_await repository->startShopifyOAuth(shopDomain, storeName);
    });
}

QCoro::Task<ActionOutcome<qint64>> EcommerceController::syncIntegration(QString storeId) {
    return runAction([=, this]() -> QCoro::Task<qint64> {
        const auto alive = lifetime();
        const auto repository = ref().read(ecommerceRepositoryProvider);
        const qint64 synced = co_await repository->syncIntegration(storeId);
        if (alive.current()) {
            ref().invalidate(ecommerceIntegrationsProvider);
            ref().invalidate(ecommerceOrdersProvider);
        }
        // The count is returned even when the controller is no longer current; only the
        // invalidations are skipped.
        co_return synced;
    });
}

QCoro::Task<ActionOutcome<>> EcommerceController::delegateOrderToShipment(EcommerceOrder order) {
    // The order is moved into the lambda, whose captures are const, so the repository call below
    // gets its own copy. An order without a store fails in that call, inside runAction, like a
    // backend failure.
    return runAction([order = std::move(order), this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(ecommerceRepositoryProvider);
        co_await repository->delegateOrderToShipment(order);
        if (alive.current()) ref().invalidate(ecommerceOrdersProvider);
    });
}

QCoro::Task<ActionOutcome<>> EcommerceController::replayWebhookDelivery(EcommerceWebhookDelivery delivery) {
    return runAction([delivery = std::move(delivery), this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(ecommerceRepositoryProvider);
        co_await repository->replayWebhookDelivery(delivery);
        if (alive.current()) {
            ref().invalidate(ecommerceWebhookDeliveriesProvider);
            ref().invalidate(ecommerceIntegrationsProvider);
            ref().invalidate(ecommerceOrdersProvider);
        }
    });
}

// Uses ref() only before the await, so a late answer touches nothing of the controller and no
// lifetime token is needed.
QCoro::Task<Json> EcommerceController::validateWooConnection(QString storeId) {
    const auto repository = ref().read(ecommerceRepositoryProvider);
    co_return co_await repository->validateWooConnection(storeId);
}

QCoro::Task<Json> EcommerceController::validateShopifyConnection(QString storeId) {
    const auto repository = ref().read(ecommerceRepositoryProvider);
    co_return co_await repository->validateShopifyConnection(storeId);
}

}  // namespace tarvo
