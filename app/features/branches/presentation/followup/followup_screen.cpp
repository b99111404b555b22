/*
 * Shows the followed branches as chips, the counters of the chosen one and a shipment list that is
 * read only once it is opened. The summary provider's answer reaches showSummary(); a chip, the
 * toggle, the status filter and the paused search lead to redraw(). That method rebuilds chips and
 * counters from the stored summary and turns the choices into a query for showList(), which reads
 * shipments only when the query differs from the one on show. The widgets that redraw() writes to
 * are therefore made before the summary view.
 */
#include "features/branches/presentation/followup/followup_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/followup/followup_metric_grid.h"
#include "features/branches/presentation/followup/followup_shipment_card.h"
#include "features/branches/presentation/followup/followup_texts.h"
#include "features/branches/presentation/providers/employee_followup_actions.h"
#include "features/branches/presentation/providers/employee_followup_providers.h"
#include "features/branches/presentation/providers/followup_selection.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int statusFilterMaxWidth = 240;

TextStyle boldLine() {
    TextStyle style = AppType::body();
    style.fontWeight = 700;
    return style;
}

}  // namespace

FollowupScreen::FollowupScreen(std::unique_ptr<DebounceWait> searchWait, QWidget* parent)
    : ConsumerView(parent),
      header_(withKey(new AppPageHeader, u"followup-header"_s)),
      searchPause_(searchWait ? std::move(searchWait) : timedWait(searchDelay)),
      chips_(withKey(new RebuiltRegion, u"followup-branches"_s)),
      metrics_(new RebuiltRegion),
      listTitle_(new ThemedText(u"followup-list-title"_s, boldLine)),
      toggle_(withKey(new AppButton(
                          QString(),
                          [this] {
                              listHidden_ = !listHidden_;
                              redraw();
                          },
                          AppButtonVariant::tertiary),
                      u"followup-list-toggle"_s)),
      status_(withKey(new QComboBox, u"followup-status-filter"_s)),
      list_(withKey(new RebuiltRegion, u"followup-list"_s)) {
    setObjectName(u"followup-screen"_s);
    header_->setIcon(materialIcon(u"fact_check"_s, [] { return AppColors::textOn(); }));
    bindText(header_, &AppPageHeader::setTitle, u"متابعة الفروع"_s, u"Branch Follow-up"_s);
    bindText(header_, &AppPageHeader::setSubtitle, u"متابعة الشحنات المرسلة للفروع المسؤولة عنها وتأكيد استلامها"_s,
             u"Track shipments dispatched to your assigned branches and confirm receipt"_s);
    toggle_->setCompact(true);

    status_->setMaximumWidth(statusFilterMaxWidth);
    // Filled before the signal is connected: adding the first entry to an empty box moves its
    // index from -1 to 0, and the handler would otherwise run while the filter bar and search
    // field are not yet in place.
    fillStatusChoices();
    connect(status_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Entry 0 carries an empty string as its data, which becomes no status at all, so the
        // query is made without one.
        const QString status = status_->itemData(index).toString();
        selectedStatus_ = status.isEmpty() ? std::nullopt : std::optional(status);
        redraw();
    });
    // The text passed in is ignored, because redraw() reads the field itself when the pause ends
    // and so searches for whatever stands there by then.
    filters_ = withKey(
        new AppFilterBar({.onSearchChanged = [this](const QString&) { searchPause_.call([this] { redraw(); }); },
                          .filters = {status_}}),
        u"followup-filters"_s);
    search_ = withKey(filters_->searchField(), u"followup-search"_s);
    bindText(search_, u"رقم التتبع أو اسم أو هاتف العميل"_s, u"Tracking number, customer name, or phone"_s);

    auto* branchesTitle = styledText(u"followup-branches-title"_s, QString(), boldLine);
    bindText(branchesTitle, &ThemedText::setText, u"الفروع المسؤولة عنها"_s, u"Assigned Branches"_s);
    auto* content = Column{branchesTitle, chips_, metrics_, Row{Flex{1, listTitle_}, toggle_}.spacing(AppSpace::s8),
                           filters_,      list_,  Stretch{}}
                        .spacing(AppSpace::s12)
                        .build();
    auto* body = withKey(new AppPageBody(content), u"followup-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s24));

    // Each visit reads the summary again rather than showing what an earlier visit left in the cache.
    container().invalidate(followupSummaryProvider);
    auto* summary = withKey(
        new AsyncValueView(
            followupSummaryProvider, body,
            {.show = [this](const QList<Json>& rows) { showSummary(rows); },
             .isEmpty = [](const QList<Json>& rows) { return rows.isEmpty(); },
             .empty =
                 {.title = bilingual(u"مفيش فروع عليك تتابعها"_s, u"No Assigned Branches for Follow-up"_s),
                  .message = bilingual(
                      u"لسه مفيش فروع متحطة عليك تتابعها. كلم إدارة الشركة علشان يحطولك فروع."_s,
                      u"No branches have been assigned to this account for follow-up. Contact company management to assign branches."_s),
                  .icon = materialIcon(u"fact_check"_s, [] { return AppColors::textSubOn(); })}},
            nullptr, container()),
        u"followup-summary"_s);
    Column{header_, Flex{1, summary}}.attachTo(this);

    listen(employeeFollowupActionsProvider,
           [this](const AsyncValue<std::monostate>& previous, const AsyncValue<std::monostate>& next) {
               // An error the previous state already held is not reported again, so a state change
               // that merely carries it along shows no second snackbar.
               if (next.hasError() && previous.error() != next.error())
                   AppSnackbars::error(this, trText(u"العملية متنفذتش: "_s, u"Operation failed: "_s) +
                                                 friendlyErrorMessage(next.error()));
           });
    onRefreshKey(this, [this] { container().invalidate(followupSummaryProvider); });
    retranslateUi();
}

// Adds the entries once and afterwards only rewrites their labels. The status stays in each
// entry's data, so a change of language keeps the selected index and the filter in force.
void FollowupScreen::fillStatusChoices() {
    if (status_->count() == 0) {
        status_->addItem(QString(), QString());
        for (const QString& status : followupFilterStatuses()) status_->addItem(QString(), status);
    }
    const QString all = trText(u"كل الحالات"_s, u"All Statuses"_s);
    status_->setPlaceholderText(all);
    status_->setItemText(0, all);
    status_->setAccessibleName(all);
    for (int i = 1; i < status_->count(); ++i)
        status_->setItemText(i, ShipmentStatusLabel::forAnyValue(status_->itemData(i).toString()));
}

void FollowupScreen::retranslateUi() {
    fillStatusChoices();
    // Before the first summary there is nothing to draw. After it, redraw() makes the titles and
    // labels again in the language in force.
    if (!summary_.isEmpty()) redraw();
}

void FollowupScreen::showSummary(const QList<Json>& rows) {
    summary_ = rows;
    // Without rows the shown query is forgotten too, so the next summary that has rows starts its
    // list with a fresh read.
    if (rows.isEmpty()) return showList(std::nullopt);
    redraw();
}

void FollowupScreen::redraw() {
    const Json* row = selectedFollowupRow(summary_, selectedHubId_);
    if (!row) return;
    // The row actually drawn settles the choice: its id is written back, so the chip marked below
    // and the shipment query belong to the same branch as the counters. A row without an id leaves
    // no choice, and then no list is shown.
    selectedHubId_ = followupRowHubId(*row);

    auto* chips = new QWidget;
    std::vector<LayoutItem> chipItems;
    for (const Json& each : summary_) {
        const std::optional<qint64> hubId = followupRowHubId(each);
        const QString key = u"followup-branch-"_s + (hubId ? QString::number(*hubId) : QString());
        // The id is tested first because two empty optionals compare equal: without the test, a
        // branch lacking an id would be marked as chosen whenever no id is selected.
        chipItems.emplace_back(
            choiceChip(key, followupRowText(each, "hub_name"), hubId && hubId == selectedHubId_, [this, hubId] {
                selectedHubId_ = hubId;
                redraw();
            }));
    }
    Wrap{std::move(chipItems)}.spacing(AppSpace::s8, AppSpace::s8).attachTo(chips);
    chips_->setContent(chips);
    metrics_->setContent(new FollowupMetricGrid(*row));
    listTitle_->setText(followupShipmentsTitle(followupRowText(*row, "hub_name")));
    toggle_->setText(listHidden_ ? trText(u"عرض الكل"_s, u"Show All"_s) : trText(u"عرض المحدد"_s, u"Hide List"_s));
    filters_->setVisible(!listHidden_);
    // While the list is hidden no query is made, so switching branches reads no shipments until
    // the list is opened.
    if (listHidden_ || !selectedHubId_) return showList(std::nullopt);
    showList(followupListQuery(*selectedHubId_, selectedStatus_, search_->text()));
}

void FollowupScreen::showList(const std::optional<FollowupShipmentQuery>& key) {
    if (key == listed_) return;  // the same list stays, without another read
    // Hiding stores an empty key here, which makes opening the same list again count as a change:
    // key, none, key builds the list twice, while key, key builds it once.
    listed_ = key;
    // A list shown again is read again, as is a list that an earlier visit read.
    if (key) container().invalidate(followupShipmentsProvider(*key));
    list_->setContent(key ? shipmentList(*key) : nullptr);
}

// Builds a view bound to one query, so another query means another view. Shipments go through
// show, which replaces the cards as a whole; an empty answer gives the placeholder, and a failure
// puts its message into the compact error view.
QWidget* FollowupScreen::shipmentList(const FollowupShipmentQuery& key) {
    auto* rows = new RebuiltRegion;
    auto* error = withKey(new AppErrorView(QString()), u"followup-list-error"_s);
    error->setCompact(true);
    const auto show = [this, rows](const QList<Json>& shipments) {
        std::vector<LayoutItem> cards;
        for (const Json& shipment : shipments) {
            // Copied into the tap handler below, since the reference to the row ends with this
            // loop while the card can be tapped much later.
            const QString id = followupRowText(shipment, "id");
            cards.emplace_back(new FollowupShipmentCard(
                shipment, [this, id] { read(routerProvider)->push(shipmentDetailsRoute(id)); }));
        }
        rows->setContent(Column{std::move(cards)}.spacing(AppSpace::s8).build());
    };
    return new AsyncValueView(
        followupShipmentsProvider(key), rows,
        {.show = show,
         .isEmpty = [](const QList<Json>& shipments) { return shipments.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش شحنات بالبحث ده"_s, u"No Matching Shipments"_s),
                   .message = bilingual(u"جرب تغيير الحالة أو البحث برقم التتبع"_s,
                                        u"Try changing the status filter or searching by tracking number"_s),
                   .icon = materialIcon(u"inventory"_s, [] { return AppColors::textSubOn(); })},
         .errorPage = {error, [error](const QString& message) { error->setMessage(message); }}},
        nullptr, container());
}

}  // namespace tarvo
