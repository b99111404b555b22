/*
 * Lays out the online stores page and runs the changes started from it. Three async views feed the
 * page: the stores go into a region rebuilt from cards, while deliveries and orders go to sections
 * that hand the user's choice back through callbacks. Those callbacks launch coroutines that call
 * the shared controller, and the controller's loading state comes back through one watch that
 * switches the controls off and on. Refreshing is tracked apart from that busy state, and the two
 * flags together decide whether the refresh button works.
 */
#include "features/ecommerce/presentation/screens/ecommerce_integrations_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/ecommerce/presentation/ecommerce_texts.h"
#include "features/ecommerce/presentation/providers/ecommerce_controller.h"
#include "features/ecommerce/presentation/providers/ecommerce_providers.h"
#include "features/ecommerce/presentation/widgets/connect_store_dialog.h"
#include "features/ecommerce/presentation/widgets/integration_card.h"
#include "features/ecommerce/presentation/widgets/store_orders_section.h"
#include "features/ecommerce/presentation/widgets/webhook_deliveries_section.h"
#include "framework/async/launch.h"
#include "framework/async/outcome.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

// An upper bound, not a fixed width: with 1000 available a card is 360 wide, with 300 it is 300.
constexpr int storeCardWidth = 360;
// With 5 stores the turns cover indexes 0 to 1, 2 to 3, and then 4 alone.
constexpr qsizetype storeCardsATurn = 2;
constexpr int screenPadding = AppSpace::s20;

TextSource loadErrorTitle() { return bilingual(u"تعذر تحميل البيانات"_s, u"Unable to load data"_s); }

}  // namespace

EcommerceIntegrationsScreen::EcommerceIntegrationsScreen(QWidget* parent)
    : ConsumerView(parent),
      storesRegion_(withKey(new RebuiltRegion, u"ecommerce-stores"_s)),
      deliveries_(new EcommerceWebhookDeliveriesSection(
          [this](const EcommerceWebhookDelivery& delivery) { launch(replay(delivery), "Replaying a webhook"); })),
      orders_(new EcommerceOrdersSection(
          [this](const EcommerceOrder& order) { launch(delegate(order), "Making a shipment from a store order"); })),
      connect_(withKey(new AppButton(QString(), [this] { launch(openConnectDialog(), "Connecting a store"); },
                                     AppButtonVariant::primary),
                       u"ecommerce-connect"_s)),
      refresh_(withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                         trText(u"تحديث"_s, u"Refresh"_s),
                                         [this] { launch(refresh(), "Refreshing the store lists"); }),
                       u"ecommerce-refresh"_s)) {
    setObjectName(u"ecommerce-integrations-screen"_s);
    auto* header = withKey(new AppPageHeader, u"ecommerce-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"متاجر إلكترونية"_s, u"Online stores"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"اربط Shopify و WooCommerce و EasyOrders، والطلبات هتتسحب لوحدها."_s,
             u"Link Shopify, WooCommerce and EasyOrders, and the orders are pulled by themselves."_s);
    header->setIcon(materialIcon(u"storefront"_s, [] { return AppColors::textSubOn(); }));
    bindText(connect_, u"ربط متجر"_s, u"Connect a store"_s);
    connect_->setIcon(materialIcon(u"add"_s, [] { return AppPalette::white; }));
    bindToolTip(refresh_, u"تحديث"_s, u"Refresh"_s);
    bindText(refresh_, &QWidget::setAccessibleName, u"تحديث"_s, u"Refresh"_s);
    header->setPrimaryAction(connect_);
    header->setActions({refresh_});

    auto* stores = withKey(
        new AsyncValueView(ecommerceIntegrationsProvider, storesRegion_,
                           {.show =
                                [this](const QList<EcommerceIntegration>& stores) {
                                    // The list is kept as a member because cards added on later
                                    // turns still read from it after this callback has returned.
                                    stores_ = stores;
                                    storesRegion_->setContent(storeCards());
                                },
                            .isEmpty = [](const QList<EcommerceIntegration>& stores) { return stores.isEmpty(); },
                            .empty = {.title = bilingual(u"لسه مفيش متاجر مربوطة"_s, u"No stores linked yet"_s),
                                      .icon = materialIcon(u"storefront"_s, [] { return AppColors::textSubOn(); }),
                                      .actionLabel = bilingual(u"ربط أول متجر"_s, u"Connect the first store"_s),
                                      .action = [this] { launch(openConnectDialog(), "Connecting a first store"); }},
                            .loading = bilingual(u"جاري تحميل المتاجر"_s, u"Loading the stores"_s),
                            .errorPrefix = bilingual(u"مقدرناش نحمل المتاجر: "_s, u"We could not load the stores: "_s),
                            .errorTitle = loadErrorTitle()},
                           nullptr, container()),
        u"ecommerce-stores-state"_s);
    // No empty block is set up for this list or for the orders, unlike the stores, so an empty
    // list is left to the section to present.
    auto* deliveries = withKey(
        new AsyncValueView(ecommerceWebhookDeliveriesProvider, deliveries_,
                           {.show = [this](const QList<EcommerceWebhookDelivery>& list) { deliveries_->setDeliveries(list); },
                            .loading = bilingual(u"جاري تحميل سجل Webhooks"_s, u"Loading the webhook log"_s),
                            .errorPrefix = bilingual(u"مقدرناش نحمل سجل Webhooks: "_s, u"We could not load the webhook log: "_s),
                            .errorTitle = loadErrorTitle()},
                           nullptr, container()),
        u"ecommerce-deliveries-state"_s);
    auto* orders = withKey(
        new AsyncValueView(ecommerceOrdersProvider, orders_,
                           {.show = [this](const QList<EcommerceOrder>& list) { orders_->setOrders(list); },
                            .loading = bilingual(u"جاري تحميل الطلبات"_s, u"Loading the orders"_s),
                            .errorPrefix = bilingual(u"مقدرناش نحمل الطلبات: "_s, u"We could not load the orders: "_s),
                            .errorTitle = loadErrorTitle()},
                           nullptr, container()),
        u"ecommerce-orders-state"_s);

    auto* body = withKey(new AppPageBody(Column{stores, deliveries, orders, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"ecommerce-body"_s);
    body->setContentPadding(QMargins(screenPadding, screenPadding, screenPadding, screenPadding));
    Column{header, Flex{1, body}}.attachTo(this);
    // The desktop's pull to refresh: it stays usable while a change runs.
    onRefreshKey(this, [this] { launch(refresh(), "Refreshing the store lists"); });
    // The dialog's form uses the same controller, so connecting a store there also disables the
    // controls on this page. The watch comes last because its callback touches the header buttons
    // and both sections.
    watch(ecommerceControllerProvider,
          [this](const EcommerceController::State& state) { showBusy(state.isLoading()); });
}

// Starts a new set of cards for the current stores. The old pointers are dropped first, so the
// count and the busy updates cover the new set only. The first turn runs right here, so the
// returned widget already holds up to two cards, and later turns add the others to the same
// widget.
QWidget* EcommerceIntegrationsScreen::storeCards() {
    cards_.clear();
    auto* wrap = Wrap{}
                     .spacing(AppSpace::s12)
                     .tileWidth([](int available) { return std::min(storeCardWidth, available); })
                     .build();
    addStoreCards(wrap, 0);
    return wrap;
}

// A few cards a turn, so a merchant with many stores never holds the window while they are laid out.
void EcommerceIntegrationsScreen::addStoreCards(QWidget* wrap, qsizetype from) {
    // The sync callback is stored in a card and checks this pointer before use, so a call that
    // comes after the screen is gone does nothing.
    const QPointer<EcommerceIntegrationsScreen> self(this);
    EcommerceController* controller = &read(ecommerceControllerProvider.notifier());
    // The cap at the list size handles an odd count: with 5 stores and a start of 4, the end is 5
    // and not 6. With no stores the loop does not run and no further turn is planned.
    const qsizetype until = std::min(stores_.size(), from + storeCardsATurn);
    for (qsizetype i = from; i < until; ++i) {
        const EcommerceIntegration& store = stores_[i];
        auto* card = new EcommerceIntegrationCard(
            store,
            [controller, shopify = store.provider == u"shopify"_s](EcommerceIntegration s) {
                // The controller's result is returned to the card, which can follow the check
                // itself. The sync callback below instead launches its work from the screen.
                return shopify ? controller->validateShopifyConnection(s.id) : controller->validateWooConnection(s.id);
            },
            [self](const EcommerceIntegration& s) {
                if (self) launch(self->sync(s), "Pulling a store's orders");
            });
        // A card may be made on a later turn while a change is already running. The busy update
        // reaches only cards that are in the list at that time, so a new card has to take the
        // current state here.
        card->setBusy(busy_);
        cards_.append(card);
        wrap->layout()->addWidget(card);
    }
    // A zero timer lets the event loop handle waiting events before the next cards are built. The
    // card container is the timer's context object, so a pending turn is dropped when that
    // container is destroyed.
    if (until < stores_.size())
        QTimer::singleShot(0, wrap, [this, wrap, until] { addStoreCards(wrap, until); });
}

// Stores the flag before updating anything, because the header reads it and so do cards made
// later.
void EcommerceIntegrationsScreen::showBusy(bool busy) {
    busy_ = busy;
    enableHeader();
    // The entries are guarded pointers, as a card can be deleted along with its container while
    // its entry is still in the list.
    for (const QPointer<EcommerceIntegrationCard>& card : cards_)
        if (card) card->setBusy(busy);
    deliveries_->setBusy(busy);
    orders_->setBusy(busy);
}

// Called whenever either flag changes. During a refresh with no change running, connect stays
// enabled and only refresh is disabled; while a change runs both are disabled.
void EcommerceIntegrationsScreen::enableHeader() {
    connect_->setEnabled(!busy_);
    refresh_->setEnabled(!busy_ && !refreshing_);
}

// Reloads the lists and holds the refreshing flag from the first invalidation until the last
// answer. It does not look at the busy flag, which is why the refresh key still works during a
// change.
QCoro::Task<> EcommerceIntegrationsScreen::refresh() {
    // The refresh key does not go through the button, so a disabled button alone would not stop a
    // second run. Such a call returns at once and does not wait for the run in progress.
    if (refreshing_) co_return;
    const QPointer<EcommerceIntegrationsScreen> self(this);
    // Taken before the first await, so that the steps between the awaits use this local and not
    // the screen, which may be gone by then.
    ProviderContainer& lists = container();
    refreshing_ = true;
    enableHeader();
    // All three lists are invalidated before the first one is read again, so none of the reads
    // below can settle for the old data.
    lists.batch([&] {
        lists.invalidate(ecommerceIntegrationsProvider);
        lists.invalidate(ecommerceOrdersProvider);
        lists.invalidate(ecommerceWebhookDeliveriesProvider);
    });
    // Each list shows its own failure; the refresh waits for all three either way.
    co_await detail::awaitOutcome([&] { return lists.read(ecommerceIntegrationsProvider.future()); });
    co_await detail::awaitOutcome([&] { return lists.read(ecommerceOrdersProvider.future()); });
    co_await detail::awaitOutcome([&] { return lists.read(ecommerceWebhookDeliveriesProvider.future()); });
    // The screen may have been destroyed during the awaits, and the lines below write to its
    // members.
    if (!self) co_return;
    refreshing_ = false;
    enableHeader();
}

// Shared by the header button and the empty block. It adds nothing to the dialog's own work and
// takes no result from it.
QCoro::Task<> EcommerceIntegrationsScreen::openConnectDialog() { co_await showConnectStoreDialog(this); }

// The store is taken by value, since the coroutine is suspended while the orders are pulled and a
// reference to the card's copy might not last that long. The lambda can then refer to the
// parameter, which lives as long as the coroutine.
QCoro::Task<> EcommerceIntegrationsScreen::sync(EcommerceIntegration store) {
    EcommerceController& controller = read(ecommerceControllerProvider.notifier());
    const auto change = co_await runChange(
        this, {.failurePrefix = bilingual(u"مقدرناش نسحب الطلبات: "_s, u"We could not pull the orders: "_s)},
        [&] { return controller.syncIntegration(store.id); });
    // The message is built from the value the change returned, so it can't be passed to the runner
    // up front as a fixed success text.
    if (change.succeeded()) AppSnackbars::success(this, ordersPulledText(change.value()));
}

// Works like the sync above, but the success message names the order and does not use the returned
// value.
QCoro::Task<> EcommerceIntegrationsScreen::delegate(EcommerceOrder order) {
    EcommerceController& controller = read(ecommerceControllerProvider.notifier());
    const QString name = order.externalOrderName;
    const auto change = co_await runChange(
        this, {.failurePrefix = bilingual(u"الشحنة ما اتعملتش: "_s, u"The shipment was not made: "_s)},
        [&] { return controller.delegateOrderToShipment(order); });
    if (change.succeeded()) AppSnackbars::success(this, shipmentMadeText(name));
}

// The success text is the same for each delivery, so it is passed in along with the failure prefix
// and the outcome needs no handling here.
QCoro::Task<> EcommerceIntegrationsScreen::replay(EcommerceWebhookDelivery delivery) {
    EcommerceController& controller = read(ecommerceControllerProvider.notifier());
    co_await runChange(this,
                       {.success = bilingual(u"الـWebhook اتعاد تاني"_s, u"The webhook was replayed"_s),
                        .failurePrefix = bilingual(u"مقدرناش نعيده: "_s, u"We could not replay it: "_s)},
                       [&] { return controller.replayWebhookDelivery(delivery); });
}

}  // namespace tarvo
