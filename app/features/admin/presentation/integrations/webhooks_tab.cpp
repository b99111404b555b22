/*
 * Lays out the endpoints and the send log as two sections, each a view that watches its own
 * provider. Loaded endpoints are stored in the tab and drawn as cards by a region that can draw
 * them again; loaded deliveries go straight into the table of the current log view. The chosen
 * status decides which delivery list is watched, and changing it replaces the whole log view.
 * Switching, editing and resending start from callbacks of the cards or the table and run as
 * coroutines. Wherever a list is released, the view watching it has to be deleted first.
 */
#include "features/admin/presentation/integrations/webhooks_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/integrations/integration_tab_intro.h"
#include "features/admin/presentation/integrations/webhook_deliveries_table.h"
#include "features/admin/presentation/integrations/webhook_endpoint_card.h"
#include "features/admin/presentation/integrations/webhook_endpoint_dialog.h"
#include "features/admin/presentation/integrations/webhook_rules.h"
#include "features/admin/presentation/providers/partner_integration_controller.h"
#include "features/admin/presentation/providers/partner_integration_providers.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>

namespace tarvo {

namespace {

constexpr int statusFilterMaxWidth = 220;
constexpr int gapBeforeDeliveryLog = 30;

// Only the status differs between the keys this tab uses. Watching and releasing both build the
// key here, so a release always names the same list that the view watched.
WebhookDeliveriesKey deliveryLogKey(const std::optional<QString>& status) { return {std::nullopt, status}; }

}  // namespace

// The page is put together first with an empty log area; the first log view is added at the end,
// when `log_` already belongs to a widget. `status_` has no value yet, so that view covers all
// statuses.
WebhooksTab::WebhooksTab(QWidget* parent)
    : ConsumerView(parent),
      cards_(withKey(new RebuiltRegion, u"webhook-endpoint-cards"_s)),
      filter_(withKey(new QComboBox, u"webhook-deliveries-filter"_s)),
      log_(new QVBoxLayout) {
    setObjectName(u"webhooks-tab"_s);
    auto* add = withKey(new AppButton(QString(), [this] { launch(openEndpointDialog(std::nullopt), "Adding a webhook"); },
                                      AppButtonVariant::primary),
                        u"webhook-add"_s);
    bindText(add, u"إضافة رابط ويبهوك"_s, u"Add a webhook link"_s);
    add->setIcon(materialIcon(u"add_link"_s, [] { return AppPalette::white; }));
    auto* endpointsIntro = new IntegrationTabIntro(
        u"webhook-endpoints-intro"_s, bilingual(u"روابط الويبهوك"_s, u"Webhook links"_s),
        bilingual(u"إشعارات فورية وموقعة لما حالة الشحنة تتغير."_s,
                  u"Instant, signed notifications when a shipment's status changes."_s),
        add);
    auto* endpoints = withKey(
        new AsyncValueView(
            partnerWebhookEndpointsProvider, cards_,
            {.show =
                 [this](const QList<PartnerWebhookEndpoint>& endpoints) {
                     // Stored before `setDrawn`, because `endpointCards` reads the member and not
                     // an argument. Keeping the list lets the region draw the cards again, after a
                     // language switch for example, without loading anything.
                     endpoints_ = endpoints;
                     cards_->setDrawn([this] { return endpointCards(); });
                 },
             .isEmpty = [](const QList<PartnerWebhookEndpoint>& endpoints) { return endpoints.isEmpty(); },
             .empty = {.title = bilingual(u"لسه مفيش روابط ويبهوك"_s, u"No webhook links yet"_s),
                       .message = bilingual(u"ضيف رابط نظامك عشان توصله تحديثات الشحنات لوحدها وبأمان."_s,
                                            u"Add your system's link so that shipment updates reach it by themselves, "
                                            u"safely."_s),
                       .icon = materialIcon(u"link_off"_s, [] { return AppPalette::slate400; }),
                       .actionLabel = bilingual(u"إضافة رابط ويبهوك"_s, u"Add a webhook link"_s),
                       .action = [this] { launch(openEndpointDialog(std::nullopt), "Adding a webhook"); }},
             .loading = bilingual(u"جاري تحميل الويبهوك"_s, u"Loading webhooks"_s),
             .errorPrefix = bilingual(u"مقدرناش نحمل الويبهوك: "_s, u"We could not load the webhooks: "_s)},
            nullptr, container()),
        u"webhook-endpoints-state"_s);

    filter_->setMaximumWidth(statusFilterMaxWidth);
    bindText(filter_, &QWidget::setAccessibleName, u"حالة الإرسال"_s, u"Send status"_s);
    // This entry stands for "all statuses". It gets no data, which is how the handler below
    // recognises it; its text comes from `retranslateUi`.
    filter_->addItem(QString());
    // The status code goes in as item data, so the filter does not depend on the translated text.
    for (const DeliveryFilterEntry& entry : deliveryFilterEntries()) filter_->addItem(QString(), entry.status);
    // `activated` fires on a choice by the user and not on `setCurrentIndex`, so `setStatusFilter`
    // can move the selection without calling itself again.
    connect(filter_, &QComboBox::activated, this, [this](int index) {
        const QVariant status = filter_->itemData(index);
        // Index 0 has an invalid variant and becomes `nullopt`; index 2, for example, becomes
        // "pending".
        setStatusFilter(status.isValid() ? std::optional(status.toString()) : std::nullopt);
    });
    // The refresh names the provider without a status key, unlike `releaseDeliveries`, which drops
    // one particular list.
    auto* refresh = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                              trText(u"تحديث السجل"_s, u"Refresh the log"_s),
                                              [this] { container().invalidate(partnerWebhookDeliveriesProvider); }),
                            u"webhook-deliveries-refresh"_s);
    bindToolTip(refresh, u"تحديث السجل"_s, u"Refresh the log"_s);
    auto* logIntro = new IntegrationTabIntro(
        u"webhook-deliveries-intro"_s, bilingual(u"سجل إرسال الويبهوك"_s, u"Webhook send log"_s),
        bilingual(u"آخر محاولات الإرسال وحالة كل محاولة."_s, u"The latest send attempts and the state of each."_s),
        Row{filter_, refresh}.spacing(AppSpace::s8).build());
    log_->setContentsMargins(0, 0, 0, 0);
    // A widget of its own holds the log, so a change of filter swaps its single child in place and
    // the rest of the page stays as it is.
    auto* logArea = new QWidget;
    logArea->setLayout(log_);

    body_ = withKey(new AppPageBody(Column{endpointsIntro, Space{AppSpace::s20}, endpoints, Space{gapBeforeDeliveryLog},
                                           logIntro, Space{AppSpace::s12}, logArea, Stretch{}}
                                        .build()),
                    u"webhooks-body"_s);
    body_->setContentPadding(QMargins(AppSpace::s16, AppSpace::s20, AppSpace::s16, AppSpace::s20));
    Column{body_}.attachTo(this);
    logView_ = deliveriesView();
    log_->addWidget(logView_);
    // The filter's entries were added without text, so this call gives them their first labels.
    retranslateUi();
}

WebhooksTab::~WebhooksTab() {
    // What watches the lists goes first, so they are no longer watched and are read again next time.
    delete body_;
    container().release(partnerWebhookEndpointsProvider);
    releaseDeliveries(status_);
}

void WebhooksTab::releaseDeliveries(const std::optional<QString>& status) {
    container().release(partnerWebhookDeliveriesProvider(deliveryLogKey(status)));
}

// Replaces the log view with one for the new status. The old status is kept aside until its view
// is gone, and the new view is built last because `deliveriesView` reads `status_`.
void WebhooksTab::setStatusFilter(std::optional<QString> status) {
    // Choosing the current filter again stops here, so the list is neither dropped nor read again.
    if (status == status_) return;
    const std::optional<QString> previous = std::exchange(status_, std::move(status));
    // No status means entry 0. `findData` gives -1 for a status without an entry, and the next
    // line turns that into 0 as well. The selection is set here so that a call from code moves the
    // box too.
    const int index = status_ ? filter_->findData(*status_) : 0;
    filter_->setCurrentIndex(index < 0 ? 0 : index);
    // The view of the old filter goes at once, so its list is no longer watched and can be dropped.
    delete logView_;
    // The table was a child of the view just deleted, so the old pointer must not be used;
    // `deliveriesView` sets a new one.
    table_ = nullptr;
    releaseDeliveries(previous);
    logView_ = deliveriesView();
    log_->addWidget(logView_);
}

// Makes a fresh view for the current `status_` and points `table_` at its table. The caller has to
// put the result into `log_` and keep it in `logView_`, which the next change of filter deletes.
QWidget* WebhooksTab::deliveriesView() {
    table_ = new WebhookDeliveriesTable([this](const QString& id) { launch(retryDelivery(id), "Resending a webhook"); });
    auto* none = reportBox(u"webhook-deliveries-none"_s);
    auto* noneText = new ThemedText(u"webhook-deliveries-none-text"_s, [] { return AppType::secondary(); }, 2);
    noneText->setHorizontalAlignment(Qt::AlignHCenter);
    bindText(noneText, &ThemedText::setText, u"لسه مفيش إرسال متسجل."_s, u"No send recorded yet."_s);
    Column{noneText}.padding(AppSpace::s24).attachTo(none);
    auto* data = Column{none, table_}.build();
    // The lambda captures this local and not the member, so it stays tied to the table of its own
    // view even after `table_` points to a later one.
    WebhookDeliveriesTable* table = table_;
    return withKey(new AsyncValueView(partnerWebhookDeliveriesProvider(deliveryLogKey(status_)), data,
                                      {.show =
                                           [table, none](const QList<PartnerWebhookDelivery>& deliveries) {
                                               // The note and the table share one column and
                                               // exactly one of them is made visible: an empty list
                                               // shows the note, any other list the table.
                                               none->setVisible(deliveries.isEmpty());
                                               table->setVisible(!deliveries.isEmpty());
                                               // Called for an empty list too, so the hidden table
                                               // does not hold on to rows from an earlier load.
                                               table->setDeliveries(deliveries);
                                           },
                                       .loading = bilingual(u"جاري تحميل سجل الإرسال"_s, u"Loading the send log"_s),
                                       .errorPrefix = bilingual(u"مقدرناش نحمل السجل: "_s, u"We could not load the log: "_s),
                                       .retry = [this] { container().invalidate(partnerWebhookDeliveriesProvider); }},
                                      nullptr, container()),
                   u"webhook-deliveries-state"_s);
}

// Run by `cards_` whenever it draws, so each run makes new cards from `endpoints_` in their order.
QWidget* WebhooksTab::endpointCards() {
    const QPointer<WebhooksTab> self(this);
    std::vector<LayoutItem> cards;
    // Both callbacks copy the endpoint, since this reference points into `endpoints_`, which the
    // next load replaces. They also check `self`, so a callback that outlives the tab does
    // nothing.
    for (const PartnerWebhookEndpoint& endpoint : endpoints_)
        cards.emplace_back(webhookEndpointCard(
            endpoint,
            [self, endpoint](bool active) {
                if (self) launch(self->toggleEndpointActive(endpoint, active), "Switching a webhook");
            },
            [self, endpoint] {
                if (self) launch(self->openEndpointDialog(endpoint), "Editing a webhook");
            }));
    return Column{std::move(cards)}.spacing(AppSpace::s12).build();
}

// Entry `i` of the table is item `i + 1` of the box, because "all statuses" holds item 0:
// "delivered", the first entry, is item 1. The placeholder copies item 0 and so has to be set
// after it.
void WebhooksTab::retranslateUi() {
    filter_->setItemText(0, trText(u"كل الحالات"_s, u"All statuses"_s));
    filter_->setPlaceholderText(filter_->itemText(0));
    const QList<DeliveryFilterEntry>& entries = deliveryFilterEntries();
    for (int i = 0; i < entries.size(); ++i) filter_->setItemText(i + 1, trText(entries[i].entryAr, entries[i].entryEn));
}

QCoro::Task<> WebhooksTab::openEndpointDialog(std::optional<PartnerWebhookEndpoint> endpoint) {
    co_await showWebhookEndpointDialog(this, std::move(endpoint));
}

// The parameters are taken by value because the coroutine suspends: a reference to a card's copy
// would dangle once the cards are drawn again. The update sets only `isActive` and leaves the
// name, address, secret and events unset.
QCoro::Task<> WebhooksTab::toggleEndpointActive(PartnerWebhookEndpoint endpoint, bool active) {
    PartnerIntegrationController& controller = read(partnerIntegrationControllerProvider.notifier());
    co_await runChange(this,
                       {.success = active ? bilingual(u"الرابط اتفعل"_s, u"The link was enabled"_s)
                                          : bilingual(u"الرابط اتوقف"_s, u"The link was stopped"_s),
                        .failurePrefix = bilingual(u"الرابط ما اتغيرش: "_s, u"The link did not change: "_s)},
                       [&] { return controller.updateWebhookEndpoint(endpoint.id, {.isActive = active}); });
}

// The id is taken by value for the same reason: the row it came from may be gone, through a
// refresh or a change of filter, before the request completes.
QCoro::Task<> WebhooksTab::retryDelivery(QString deliveryId) {
    PartnerIntegrationController& controller = read(partnerIntegrationControllerProvider.notifier());
    co_await runChange(this,
                       {.success = bilingual(u"هنعيد الإرسال دلوقتي"_s, u"We will send it again now"_s),
                        .failurePrefix = bilingual(u"مقدرناش نعيد الإرسال: "_s, u"We could not send it again: "_s)},
                       [&] { return controller.retryWebhookDelivery(deliveryId); });
}

}  // namespace tarvo
