/*
 * Shows one branch's shipments by queue, search and page, and carries out the courier changes
 * started from their menus. Chips, search box and pager alter queue_, page_ or the text and then
 * call showQuery(), which puts in a new list area only when the resulting query differs from
 * shown_. The answer lands in lastPage_, and showPage() draws from it, also when the user profile
 * or the width class changes. Assigning and unassigning run as coroutines that stop once the row
 * or card they began on is gone, and reload the shown query on success.
 */
#include "features/branches/presentation/shipments/branch_shipments_tab.h"

#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"
#include "features/branches/presentation/providers/branch_mutation_providers.h"
#include "features/branches/presentation/providers/branch_transfer_permissions.h"
#include "features/branches/presentation/shared/branch_list_pager.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/shipments/branch_shipment_entries.h"
#include "features/branches/presentation/shipments/branch_shipment_texts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int shipmentsPageSize = 20;
constexpr int shipmentCardGap = 8;

// The chips are made in this order; custody, the first, is also the queue the tab opens on.
const BranchShipmentQueue shipmentQueues[] = {BranchShipmentQueue::custody, BranchShipmentQueue::incoming,
                                              BranchShipmentQueue::outgoing};

// The courier id typed into the assignment question, trimmed; nothing when it is left or dismissed.
QCoro::Task<std::optional<QString>> askCourierId(QWidget* context, const QString& trackingNumber) {
    auto* field = withKey(new QLineEdit, u"branch-shipment-courier-id"_s);
    field->setPlaceholderText(u"معرف المندوب (Courier UUID)"_s);
    field->setAccessibleName(u"معرف المندوب (Courier UUID)"_s);
    auto* content = Column{styledText(
                               u"branch-shipment-assign-prompt"_s, assignCourierPrompt(trackingNumber),
                               [] { return AppType::body(); }, 3),
                           field}
                        .spacing(AppSpace::s12)
                        .build();
    auto* cancel =
        withKey(new AppButton(
                    u"إلغاء"_s, [content] { AppDialog::dismissHolding(content); }, AppButtonVariant::tertiary),
                u"branch-shipment-assign-cancel"_s);
    // The text is read at the press, while the dialog still holds the field, and travels on as the
    // dialog's result.
    auto* assign = withKey(
        new AppButton(
            u"إسناد"_s, [content, field] { AppDialog::closeWith(content, field->text()); }, AppButtonVariant::primary),
        u"branch-shipment-assign-confirm"_s);
    const std::optional<QString> typed =
        co_await AppDialog::show<QString>(context, u"إسناد المندوب (حراسة الفرع)"_s, content, {cancel, assign});
    if (!typed) co_return std::nullopt;
    // Input of blanks alone comes back as an empty string, not as nothing, so assignCourier() has
    // to test for both.
    co_return typed->trimmed();
}

}  // namespace

// width_ is built from results_, so results_ must stay declared before it in the class: members
// are initialised in declaration order, not in the order written here. A width change before the
// first answer does nothing, because showPage() returns while lastPage_ is unset.
BranchShipmentsTab::BranchShipmentsTab(const Hub& hub, const BranchAccessDecision& decision, QWidget* parent)
    : ConsumerView(parent),
      hubId_(hub.id),
      access_(decision.status),
      banner_(new TintedNotice(u"branch-shipments-banner"_s, u"branch-shipments-banner-text"_s, AppGlyph::info,
                               [] { return TintedNotice::tinted(AppPalette::blue600, 0.08); })),
      results_(withKey(new RebuiltRegion, u"branch-shipments-results"_s)),
      width_(new WidthClassWatcher(results_, {rowsFromWidth}, [this](int) { showPage(); })) {
    setObjectName(u"branch-shipments-tab"_s);
    QList<QWidget*> chips;
    for (const BranchShipmentQueue queue : shipmentQueues) {
        // Made unchosen; the showQuery() at the end of the constructor marks the chip that matches
        // queue_.
        AppButton* chip = choiceChip(u"branch-shipments-queue-"_s + branchShipmentQueueKey(queue),
                                     branchShipmentQueueLabel(queue), false, [this, queue] { select(queue); });
        chips_.append({queue, chip});
        chips << chip;
    }
    auto* refresh = withKey(new AppIconButton(AppGlyph::refresh, u"تحديث الشحنات"_s, [this] { reload(); }),
                            u"branch-shipments-refresh"_s);
    // Typing and submitting take the same path. The old page number belongs to another result, so
    // it goes back to 1; submitting unchanged text on page 3 therefore also leads to page 1.
    const auto searched = [this](const QString&) {
        page_ = 1;
        showQuery();
    };
    auto* bar = withKey(new AppFilterBar({.searchHint = u"بحث برقم التتبع أو اسم العميل أو الهاتف..."_s,
                                          .onSearchChanged = searched,
                                          .onSearchSubmitted = searched,
                                          .filters = chips,
                                          .actions = {refresh}}),
                        u"branch-shipments-filters"_s);
    // Must be set before the showQuery() below, since currentQuery() reads its text.
    search_ = withKey(bar->searchField(), u"branch-shipments-search"_s);

    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& value) {
        // While the profile is loading without a value, or has failed even with an older value at
        // hand, the tab works as if there were no profile.
        profile_ = value.hasValue() && !value.hasError() ? value.value() : std::nullopt;
        showPage();  // the actions follow the user
    });
    Column{bar, banner_, results_, Stretch{}}.spacing(AppSpace::s12).attachTo(this);
    showQuery();
}

// The search is trimmed, so on page 1 "ab" and "ab " give equal queries and the added blank starts
// no new load.
BranchShipmentsQuery BranchShipmentsTab::currentQuery() const {
    return {.hubId = hubId_,
            .queue = queue_,
            .search = search_->text().trimmed(),
            .page = page_,
            .pageSize = shipmentsPageSize};
}

// Of the two inputs only the profile can change later; access_ is set once, by the constructor.
bool BranchShipmentsTab::canManage() const { return mayActInBranch(profile_, access_); }

// The watcher has rowsFromWidth as its single break, so class 1 means the list has reached it:
// 1100 gives rows, 1099 gives cards.
bool BranchShipmentsTab::showsRows() const { return width_->widthClass() == 1; }

// Has the query on display loaded again, with its queue, search and page number unchanged.
void BranchShipmentsTab::reload() { container().invalidate(branchShipmentsProvider(shown_)); }

void BranchShipmentsTab::select(BranchShipmentQueue queue) {
    // Another queue starts at its first page, while pressing the chosen queue's chip on page 3
    // stays on page 3.
    if (queue != queue_) page_ = 1;
    queue_ = queue;
    showQuery();  // the same queue is the same query: only its chip is marked again
}

void BranchShipmentsTab::showQuery() {
    // The marking comes before the early return below, so that it also runs when the query has not
    // changed.
    for (const auto& [queue, chip] : chips_) {
        chip->setChecked(queue == queue_);
        chip->setVariant(queue == queue_ ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
    banner_->setText(branchShipmentQueueDescription(queue_));
    const BranchShipmentsQuery query = currentQuery();
    // hasShown_ covers the first call: shown_ is then only default-built, and a first query that
    // happened to equal it would be taken as already on display, leaving no list at all.
    if (hasShown_ && query == shown_) {
        showPage();  // the empty text follows the search box as typed
        return;
    }
    hasShown_ = true;
    shown_ = query;
    // The old page is dropped and lastList_ moves to the new region together. Otherwise a profile
    // or width change during the load would draw the previous query's shipments into the new list;
    // as it is, showPage() returns until the answer comes.
    lastPage_.reset();
    auto* list = new RebuiltRegion;
    lastList_ = list;
    const auto provider = branchShipmentsProvider(query);
    results_->setContent(
        withKey(new AsyncValueView(provider, list,
                                   {.show =
                                        [this, list](const BranchPageResult<BranchShipmentItem>& page) {
                                            if (list != lastList_) return;  // a list left, not yet deleted
                                            // Kept so that a profile or width change can redraw
                                            // the page without another load.
                                            lastPage_ = page;
                                            showPage();
                                        },
                                    .loading = [] { return u"جاري تحميل الشحنات"_s; },
                                    .retry = [this, provider] { container().invalidate(provider); },
                                    .errorTitle = [] { return u"الشحنات ماتحملتش"_s; }},
                                   nullptr, container()),
                u"branch-shipments-area"_s));
}

// Draws lastPage_ into lastList_, replacing what was there. It may be called at any time, since it
// does nothing until a list exists and its answer has come.
void BranchShipmentsTab::showPage() {
    if (!lastPage_ || !lastList_) return;
    const BranchPageResult<BranchShipmentItem>& page = *lastPage_;
    if (page.items.isEmpty()) {
        lastList_->setContent(
            withKey(new AppEmptyView(shipmentsEmptyText(search_->text(), queue_),
                                     materialIcon(u"inventory"_s, [] { return AppPalette::slate400; })),
                    u"branch-shipments-empty"_s));
        return;
    }
    // Worked out once per redraw and handed to each entry, which is why a changed profile has to
    // lead to a redraw.
    const bool manage = canManage();
    const BranchShipmentActions actions{
        .view =
            [this](const BranchShipmentItem& shipment) {
                read(routerProvider)->push(shipmentDetailsRoute(shipment.id));
            },
        .assign =
            [this](const BranchShipmentItem& shipment, QWidget* shown) {
                launch(assignCourier(shipment, shown), "Assigning a branch shipment's courier");
            },
        .unassign =
            [this](const BranchShipmentItem& shipment, QWidget* shown) {
                launch(unassignCourier(shipment, shown), "Taking a branch shipment's courier off");
            }};
    std::vector<LayoutItem> items{
        styledText(u"branch-shipments-total"_s, shipmentsTotalLine(page.total), [] { return AppType::label(); })};
    if (showsRows()) {
        std::vector<LayoutItem> rows;
        for (const BranchShipmentItem& shipment : page.items) {
            // The divider goes before each row but the first, so three rows get two dividers.
            if (!rows.empty()) rows.emplace_back(new ThemeDivider);
            rows.emplace_back(new BranchShipmentRow(shipment, manage, actions));
        }
        auto* card = withKey(new AppSectionCard(Column{std::move(rows)}.build()), u"branch-shipments-rows"_s);
        card->setContentPadding({});
        items.emplace_back(card);
    } else {
        std::vector<LayoutItem> cards;
        for (const BranchShipmentItem& shipment : page.items)
            cards.emplace_back(new BranchShipmentCard(shipment, manage, actions));
        items.emplace_back(
            withKey(Column{std::move(cards)}.spacing(shipmentCardGap).build(), u"branch-shipments-cards"_s));
    }
    // The pager can be null, and then nothing is added. Its callback only sets page_; showQuery()
    // then sees a changed query and loads that page.
    if (QWidget* pager = branchListPager(u"branch-shipments-pager"_s, page.total, page.page, page_, [this](int to) {
            page_ = to;
            showQuery();
        }))
        items.emplace_back(pager);
    lastList_->setContent(withKey(Column{std::move(items)}.spacing(AppSpace::s10).build(), u"branch-shipments-list"_s));
}

// The shipment is taken by value and the widget as a QPointer because the coroutine is suspended
// during the dialog and the request, and the list may be rebuilt meanwhile. Plain references into
// the list could dangle by then.
QCoro::Task<> BranchShipmentsTab::assignCourier(BranchShipmentItem shipment, QPointer<QWidget> shown) {
    const std::optional<QString> courierId = co_await askCourierId(this, shipment.trackingNumber);
    // The widget sits inside this tab, so while it exists the tab does too, and `this` may be used
    // again after the wait. A blank id ends here without a message.
    if (!courierId || !shown || courierId->isEmpty()) co_return;
    const auto repository = read(branchMutationRepositoryProvider);
    const CourierGuardOutcome outcome = co_await repository->assignCourierGuarded(*courierId, shipment.id);
    // If the row or card has gone by now, the answer is dropped: no message and no reload,
    // although the request has already run.
    if (!shown) co_return;
    if (outcome.ok) {
        AppSnackbars::success(this, u"تم إسناد المندوب بنجاح"_s);
        reload();
    } else {
        // A message that comes with the refusal is shown as it is; the fixed text is used only
        // when that message is empty. The list is not reloaded.
        AppSnackbars::error(this, outcome.message.isEmpty() ? u"المندوب متعينش"_s : outcome.message);
    }
}

// Follows the same course as assignCourier(), with a yes or no question instead of a typed id, and
// with the same check on the widget after each wait.
QCoro::Task<> BranchShipmentsTab::unassignCourier(BranchShipmentItem shipment, QPointer<QWidget> shown) {
    const bool yes = co_await AppConfirmDialog::show(
        this, u"إلغاء إسناد المندوب"_s, unassignCourierQuestion(shipment.trackingNumber),
        materialIcon(u"cancel"_s, [] { return AppPalette::white; }), u"تأكيد الإلغاء"_s,
        {.cancelLabel = u"إلغاء"_s, .destructive = true});
    if (!yes || !shown) co_return;
    const auto repository = read(branchMutationRepositoryProvider);
    const CourierGuardOutcome outcome = co_await repository->unassignCourierGuarded(shipment.id);
    if (!shown) co_return;
    if (outcome.ok) {
        AppSnackbars::success(this, u"تم إلغاء إسناد المندوب بنجاح"_s);
        reload();
    } else {
        AppSnackbars::error(this, outcome.message.isEmpty() ? u"الإسناد متلغاش"_s : outcome.message);
    }
}

}  // namespace tarvo
