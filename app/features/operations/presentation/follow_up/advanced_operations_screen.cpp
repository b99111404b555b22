/*
 * Sets up three tabs over three list providers and fills a tab with its list only when it is first
 * selected. Each list comes from followUpList, which ties a provider to a column of cards and to
 * the tab's own empty and error texts. Card buttons call back into the screen, which launches the
 * dialogs or the route optimisation as coroutines. Refresh invalidates the three providers, and
 * the lists already built redraw from the new rows. Tab positions are the shared key between the
 * labels, the builders and the pages, so they have to change together.
 */
#include "features/operations/presentation/follow_up/advanced_operations_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/operations/presentation/follow_up/follow_up_cards.h"
#include "features/operations/presentation/follow_up/follow_up_dialogs.h"
#include "features/operations/presentation/follow_up/follow_up_texts.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

namespace tarvo {

namespace {

// Must agree with the labels set in retranslateUi and the builders chosen in showTab; a fourth tab
// needs an entry in both.
constexpr int followUpTabCount = 3;

// The tab's failure as a centred line, "the list did not load: " and the friendly message; the header's
// refresh reads the list again.
AsyncErrorPage followUpErrorLine(const QString& key) {
    // The label is made empty, and the returned function writes the message into it. That function
    // holds a plain pointer to the label, so it may be used only while the page exists.
    QLabel* line = plainLabel({}, key);
    line->setWordWrap(true);
    line->setAlignment(Qt::AlignCenter);
    auto* page = Column{Stretch{}, line, Stretch{}}.padding(AppSpace::s24).build();
    return {page, [line](const QString& message) { line->setText(message); }};
}

AsyncEmptyState followUpEmpty(TextSource text) {
    return {.title = std::move(text), .icon = materialIcon(u"inbox"_s, [] { return AppColors::textSubOn(); })};
}

// A tab's list of cards in a scrolling body, drawn from the provider's rows through the async-value view.
template <typename MakeCard>
QWidget* followUpList(const FutureProvider<QList<Json>>& rows, const QString& key, TextSource failure, TextSource empty,
                      MakeCard makeCard, QWidget* parent, ProviderContainer& container) {
    auto* cards = new RebuiltRegion;
    // The stretch under the cards takes the spare height, so a short list stays at the top instead
    // of spreading over the tab.
    auto* body = withKey(new AppPageBody(Column{cards, Stretch{}}.build()), key);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The handlers run after this function has returned, whenever the rows change, so they capture
    // the key and the card maker by value. The cards region is captured as a pointer and belongs
    // to the body.
    return new AsyncValueView(rows, body,
                              {.show =
                                   [cards, key, makeCard](const QList<Json>& list) {
                                       // The whole column is rebuilt from the new rows, in the
                                       // order the provider gives them; no card is carried over
                                       // from the earlier list.
                                       std::vector<LayoutItem> items;
                                       for (const Json& row : list) items.emplace_back(makeCard(row));
                                       cards->setContent(
                                           withKey(Column{std::move(items)}.spacing(AppSpace::s12).build(),
                                                   key + u"-cards"_s));
                                   },
                               .isEmpty = [](const QList<Json>& list) { return list.isEmpty(); },
                               .empty = followUpEmpty(std::move(empty)),
                               .errorPrefix = std::move(failure),
                               .errorPage = followUpErrorLine(key + u"-error"_s)},
                              parent, container);
}

}  // namespace

AdvancedOperationsScreen::AdvancedOperationsScreen(std::function<QDate()> today, QWidget* parent)
    : ConsumerView(parent), today_(std::move(today)) {
    setObjectName(u"advanced-operations-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"التشغيل المتقدم"_s, u"Advanced Operations"_s);
    auto* reload = bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, QString(), [this] { refresh(); }),
                                       u"advanced-operations-refresh"_s),
                               u"تحديث"_s, u"Refresh"_s);
    auto* autoAssign = withKey(
        new AppButton(
            QString(),
            [this] { launch(showAutoAssignDialog(this, container(), today_), "Assigning shipments automatically"); },
            AppButtonVariant::tertiary),
        u"advanced-operations-auto-assign"_s);
    bindText(autoAssign, u"توزيع تلقائي"_s, u"Auto Assign"_s);
    header->setActions({reload, autoAssign});

    tabs_ = withKey(new QTabWidget, u"advanced-operations-tabs"_s);
    tabs_->setDocumentMode(true);
    // The tabs keep the width of their labels instead of stretching across the whole bar.
    tabs_->tabBar()->setExpanding(false);
    // The pages are empty stacks that hold the tab's place until showTab puts a list in. Their
    // labels are empty too, which is why retranslateUi has to run before the constructor ends.
    for (int i = 0; i < followUpTabCount; ++i) tabs_->addTab(new QStackedWidget, QString());
    // Connected after the tabs are added: the first addTab already makes page 0 current, and that
    // change goes unheard here. The call to showTab(0) below fills the first page instead.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) { showTab(index); });
    Column{header, Flex{1, tabs_}}.attachTo(this);
    showTab(0);
    retranslateUi();
}

void AdvancedOperationsScreen::retranslateUi() {
    tabs_->setTabText(0, trText(u"متأخرة"_s, u"Delayed"_s));
    tabs_->setTabText(1, trText(u"خطوط"_s, u"Routes"_s));
    tabs_->setTabText(2, trText(u"محاولات"_s, u"Attempts"_s));
}

void AdvancedOperationsScreen::showTab(int index) {
    // Qt reports -1 when no tab is current, and there is no page to fill for that.
    if (index < 0 || index >= followUpTabCount) return;
    // The cast holds because the constructor adds nothing but QStackedWidget pages.
    auto* page = static_cast<QStackedWidget*>(tabs_->widget(index));
    // A page with a child was filled on an earlier visit. Without this check each return to the
    // tab would add another list to the stack.
    if (page->count() > 0) return;
    QWidget* list = index == 0 ? delayedShipmentsTab() : index == 1 ? routePlansTab() : attemptsTab();
    // The lists are made without a parent; the stack takes ownership here.
    page->addWidget(list);
}

QWidget* AdvancedOperationsScreen::delayedShipmentsTab() {
    return followUpList(
        delayedShipmentsProvider, u"delayed-shipments"_s,
        bilingual(u"الشحنات المتأخرة ماتحملتش: "_s, u"The delayed shipments did not load: "_s),
        bilingual(u"مفيش شحنات متأخرة أو واقفة دلوقتي"_s, u"No delayed or stalled shipments right now"_s),
        [this](const Json& shipment) {
            // Both handlers keep their own copy of the shipment, since a dialog can be opened long
            // after the loop over the rows has ended.
            return new DelayedShipmentCard(
                shipment,
                [this, shipment] {
                    launch(showDeliveryAttemptDialog(this, container(), shipment, today_), "Recording a delivery attempt");
                },
                [this, shipment] { launch(showDeliveryCodeDialog(this, container(), shipment), "Delivery code"); });
        },
        nullptr, container());
}

QWidget* AdvancedOperationsScreen::routePlansTab() {
    return followUpList(
        routePlansProvider, u"route-plans"_s,
        bilingual(u"خطوط المناديب ماتحملتش: "_s, u"The courier routes did not load: "_s),
        bilingual(u"مفيش خطوط مناديب متخططة"_s, u"No courier routes planned"_s),
        [this](const Json& plan) {
            // A plan without a readable id yields an empty string. The id is taken out here so the
            // handler need not hold the whole plan.
            const QString planId = anyTextField(presentField(plan, "id")).value_or(QString());
            // The card passes its own button back, so that only the pressed card's button is
            // marked busy.
            return new RoutePlanCard(plan, [this, planId](AppButton* button) {
                launch(optimizePlan(button, planId), "Optimising a route plan");
            });
        },
        nullptr, container());
}

QWidget* AdvancedOperationsScreen::attemptsTab() {
    // These cards have no actions, so the card maker captures nothing from the screen.
    return followUpList(
        deliveryAttemptsProvider, u"delivery-attempts"_s,
        bilingual(u"محاولات التسليم ماتحملتش: "_s, u"The delivery attempts did not load: "_s),
        bilingual(u"مفيش محاولات تسليم متسجلة"_s, u"No delivery attempts recorded"_s),
        [](const Json& attempt) { return new DeliveryAttemptCard(attempt); }, nullptr, container());
}

// The id is taken by value so that it lives in the coroutine's frame; a reference into the card's
// handler could end while the request is still running.
QCoro::Task<> AdvancedOperationsScreen::optimizePlan(AppButton* button, QString planId) {
    AdvancedOperationsController& controller = container().read(advancedOperationsControllerProvider.notifier());
    // The lambda refers to controller and planId by reference. Both belong to this coroutine's
    // frame, which stays alive while the await below is suspended.
    QCoro::Task<ChangeOutcome<qint64>> arranging =
        runChange(this, {.busy = button}, [&] { return controller.optimizeRoutePlan(planId); });
    const ChangeOutcome<qint64> change = co_await std::move(arranging);
    // The value of a successful change goes into the message; for any other outcome this function
    // shows nothing itself.
    if (change.succeeded()) AppSnackbars::success(this, routeOptimizedText(change.value()));
}

// Invalidates the three lists together, whichever tab is open, so that changing tabs afterwards
// does not bring up rows older than the refresh.
void AdvancedOperationsScreen::refresh() {
    container().invalidate(delayedShipmentsProvider);
    container().invalidate(routePlansProvider);
    container().invalidate(deliveryAttemptsProvider);
}

}  // namespace tarvo
