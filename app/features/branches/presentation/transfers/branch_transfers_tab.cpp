/*
 * Shows one branch's transfer manifests page by page, with direction, status and search filters,
 * and starts the receive and cancel actions. Every filter, search or page change updates a field
 * and calls showQuery(), which builds a query, swaps in a new view for it and lets showPage() draw
 * the loaded page. The query left behind is released only once its view is gone. Receive and
 * cancel run as coroutines over a dialog, and on success invalidateTransfer() refreshes what the
 * transfer touched.
 */
#include "features/branches/presentation/transfers/branch_transfers_tab.h"

#include "core/presentation/operations_slots.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/repositories/branch_operations_repository.h"
#include "features/branches/presentation/providers/branch_transfer_permissions.h"
#include "features/branches/presentation/shared/branch_list_pager.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/transfers/branch_manifest_card.h"
#include "features/branches/presentation/transfers/branch_manifest_detail_dialog.h"
#include "features/branches/presentation/transfers/branch_manifest_reconciliation_dialog.h"
#include "features/branches/presentation/transfers/branch_transfer_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Part of the query itself, so queries of different sizes would count as different lists.
constexpr int transfersPageSize = 20;
constexpr int manifestCardGap = 10;
constexpr int cancelReasonLines = 2;

// The order of the status chips on the filter bar.
const BranchTransfersStatusFilter transferStatusFilters[] = {
    BranchTransfersStatusFilter::active, BranchTransfersStatusFilter::received, BranchTransfersStatusFilter::cancelled,
    BranchTransfersStatusFilter::all};

// The question before a cancel, with a fresh reason field: the trimmed reason on "تأكيد الإلغاء",
// nothing when the dialog is left any other way.
QCoro::Task<std::optional<QString>> askCancelReason(QWidget* context, const BranchTransferManifest& manifest) {
    // A new field for each question, so no reason is carried over from an earlier cancel.
    auto* reason = multiLineField(u"manifest-cancel-reason"_s, cancelReasonLines);
    reason->setPlaceholderText(u"سبب الإلغاء (اختياري)"_s);
    reason->setAccessibleName(u"سبب الإلغاء (اختياري)"_s);
    auto* content =
        Column{styledText(
                   u"manifest-cancel-question"_s, manifestCancelQuestion(manifest), [] { return AppType::body(); }, 4),
               reason}
            .spacing(AppSpace::s12)
            .build();
    // The buttons reach the dialog through `content`, as the dialog itself is only made in the
    // call at the end.
    auto* back = withKey(new AppButton(
                             u"تراجع"_s, [content] { AppDialog::dismissHolding(content); }, AppButtonVariant::tertiary),
                         u"manifest-cancel-back"_s);
    // Closes with the reason even when it is empty: an empty string means confirmed without a
    // reason, while an absent value means not confirmed.
    auto* confirm =
        withKey(new AppButton(
                    u"تأكيد الإلغاء"_s, [content, reason] { AppDialog::closeWith(content, trimmedText(reason)); },
                    AppButtonVariant::danger),
                u"manifest-cancel-confirm"_s);
    confirm->setIcon(materialIcon(u"cancel"_s, [] { return AppPalette::white; }));
    AppDialogParts options;
    options.destructive = true;
    options.headerIcon = materialIcon(u"cancel"_s, [] { return AppPalette::white; });
    co_return co_await AppDialog::show<QString>(context, u"تأكيد إلغاء المنافيست"_s, content, {back, confirm}, options);
}

}  // namespace

// Builds the filter bar, banner and results area, then shows the first query. Chips start
// unchecked; markChips(), reached through showQuery(), sets the chosen ones.
BranchTransfersTab::BranchTransfersTab(const Hub& hub, const BranchAccessDecision& decision, QWidget* parent)
    : ConsumerView(parent),
      hubId_(hub.id),
      access_(decision.status),
      banner_(new TintedNotice(u"branch-transfers-banner"_s, u"branch-transfers-banner-text"_s, AppGlyph::info,
                               [] { return TintedNotice::tinted(AppPalette::blue600, 0.08); })),
      results_(withKey(new RebuiltRegion, u"branch-transfers-results"_s)) {
    setObjectName(u"branch-transfers-tab"_s);
    QList<QWidget*> chips;
    for (const bool incoming : {true, false}) {
        AppButton* chip = choiceChip(incoming ? u"branch-transfers-incoming"_s : u"branch-transfers-outgoing"_s,
                                     incoming ? u"التحويلات الواردة إلى الفرع"_s : u"التحويلات الصادرة من الفرع"_s,
                                     false, [this, incoming] { onDirectionChanged(incoming); });
        directionChips_.append({incoming, chip});
        chips << chip;
    }
    for (const BranchTransfersStatusFilter filter : transferStatusFilters) {
        AppButton* chip = choiceChip(u"branch-transfers-status-"_s + branchTransfersStatusFilterKey(filter),
                                     branchTransfersStatusFilterLabel(filter), false,
                                     [this, filter] { onStatusFilterChanged(filter); });
        statusChips_.append({filter, chip});
        chips << chip;
    }
    // Reads shown_ at the press, so it reloads the list on screen then, not the one from
    // construction.
    auto* refresh = withKey(new AppIconButton(AppGlyph::refresh, u"تحديث المنافيستات"_s,
                                              [this] { container().invalidate(branchTransfersProvider(shown_)); }),
                            u"branch-transfers-refresh"_s);
    // Ignores its argument, since currentQuery() reads the field itself. It goes back to page 1
    // because a page such as 5 of the former search may not exist in the new one.
    const auto searched = [this](const QString&) {
        page_ = 1;
        showQuery();
    };
    auto* bar = withKey(new AppFilterBar({.searchHint = u"بحث برقم المنافيست (مثال: DSP-)..."_s,
                                          .onSearchChanged = searched,
                                          .onSearchSubmitted = searched,
                                          .filters = chips,
                                          .actions = {refresh}}),
                        u"branch-transfers-filters"_s);
    // Must be set before showQuery() runs, which reads the search text from it.
    search_ = withKey(bar->searchField(), u"branch-transfers-search"_s);

    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& value) {
        // A profile that is loading or failed counts as none, even if an older value is at hand,
        // and mayAct() then decides without one.
        profile_ = value.hasValue() && !value.hasError() ? value.value() : std::nullopt;
        // Redraws from the held page with no new read. Before the first page has arrived there is
        // nothing to redraw.
        if (lastPage_ && lastList_) showPage(lastList_, *lastPage_);  // the actions follow the user
    });
    Column{bar, banner_, results_, Stretch{}}.spacing(AppSpace::s12).attachTo(this);
    // Comes last, because it uses the chips, banner, search field and results area made above.
    showQuery();
}

BranchTransfersTab::~BranchTransfersTab() {
    // The list goes first, so the query it watched is no longer observed and can be released.
    delete results_;
    // The current query joins the left ones with no view, so the loop releases it along with them.
    // An entry whose view still exists is passed over.
    left_.append({nullptr, shown_});
    for (const LeftQuery& left : std::as_const(left_))
        if (!left.view) container().release(branchTransfersProvider(left.query));
}

// Two equal queries mean the same list. The search is trimmed, so "DSP-1" and "DSP-1 " are one
// query and the extra blank causes no new read.
BranchTransfersQuery BranchTransfersTab::currentQuery() const {
    return {.hubId = hubId_,
            .incoming = incoming_,
            .statusFilter = filter_,
            .search = search_->text().trimmed(),
            .page = page_,
            .pageSize = transfersPageSize};
}

// Asked anew on each draw, as the profile can change while the tab is open; the access status is
// the one given at construction.
bool BranchTransfersTab::mayAct() const { return mayActInBranch(profile_, access_); }

// Sets every chip from incoming_ and filter_, whatever a press did to its own checked state.
void BranchTransfersTab::markChips() {
    for (const auto& [incoming, chip] : directionChips_) {
        chip->setChecked(incoming == incoming_);
        chip->setVariant(incoming == incoming_ ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
    for (const auto& [filter, chip] : statusChips_) {
        chip->setChecked(filter == filter_);
        chip->setVariant(filter == filter_ ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
}

// A real change starts again at page 1. A press on the chosen direction keeps the page and only
// restores the chips.
void BranchTransfersTab::onDirectionChanged(bool incoming) {
    if (incoming == incoming_) return markChips();  // a press on the chosen chip changes nothing
    incoming_ = incoming;
    page_ = 1;
    showQuery();
}

// Works as onDirectionChanged() does: the page goes back to 1 only when the filter really changes.
void BranchTransfersTab::onStatusFilterChanged(BranchTransfersStatusFilter filter) {
    if (filter == filter_) return markChips();
    filter_ = filter;
    page_ = 1;
    showQuery();
}

// The one way to a new list. It compares the wanted query with shown_ and either redraws the held
// page or builds a new view.
void BranchTransfersTab::showQuery() {
    markChips();
    banner_->setText(transfersBanner(filter_, incoming_));
    const BranchTransfersQuery query = currentQuery();
    if (hasShown_ && query == shown_) {
        // The same list; only the empty text may follow the raw search text.
        if (lastPage_ && lastList_) showPage(lastList_, *lastPage_);
        return;
    }
    // Taken before setContent() below replaces the content; afterwards the old view could no
    // longer be reached from here.
    if (hasShown_) left_.append({results_->content(), shown_});
    hasShown_ = true;
    shown_ = query;
    // Without this, a profile change before the new page arrives would draw the former query's
    // page into the new list.
    lastPage_.reset();
    auto* list = new RebuiltRegion;
    // Set before the view is built, so the check in `show` already knows this list however early
    // the view calls it.
    lastList_ = list;
    // Copied into the retry function, so a retry reloads the query of its own view even if shown_
    // has moved on.
    const auto provider = branchTransfersProvider(query);
    results_->setContent(
        withKey(new AsyncValueView(provider, list,
                                   {.show =
                                        [this, list](const BranchPageResult<BranchTransferManifest>& page) {
                                            if (list != lastList_) return;  // a list left, not yet deleted
                                            lastPage_ = page;
                                            showPage(list, page);
                                        },
                                    .loading = [] { return u"جاري تحميل المنافيستات"_s; },
                                    .retry = [this, provider] { container().invalidate(provider); },
                                    .errorTitle = [] { return u"المنافيستات ماتحملتش"_s; }},
                                   nullptr, container()),
                u"branch-transfers-area"_s));
    // Runs after the new view is in place, when the old one has been replaced.
    releaseLeftQueries();
}

// A left list is deleted once control is back in the event loop; its query is released after that.
void BranchTransfersTab::releaseLeftQueries() {
    // Splits left_ in two: queries whose view is gone are released now, the others wait for the
    // next round.
    QList<LeftQuery> waiting;
    for (const LeftQuery& left : std::as_const(left_)) {
        if (left.view)
            waiting.append(left);
        else
            container().release(branchTransfersProvider(left.query));
    }
    left_ = waiting;
    // Tries again on the next pass of the event loop until no view is left. With the tab as
    // context object, the timer does nothing once the tab is destroyed.
    if (!left_.isEmpty()) QTimer::singleShot(0, this, [this] { releaseLeftQueries(); });
}

// Draws one loaded page into `list`: the empty view, or the total, the cards and a pager. It also
// serves redraws without a read, so it takes the search text, direction and permissions as they
// are now.
void BranchTransfersTab::showPage(RebuiltRegion* list, const BranchPageResult<BranchTransferManifest>& page) {
    // An empty page has no total line and no pager.
    if (page.items.isEmpty()) {
        auto* empty = withKey(new AppEmptyView(transfersEmptyText(search_->text(), incoming_),
                                               materialIcon(u"swap_horiz"_s, [] { return AppPalette::slate400; })),
                              u"branch-transfers-empty"_s);
        list->setContent(empty);
        return;
    }
    // One answer for the whole page; receiving depends on it alone, while cancelling also needs
    // the check on each manifest below.
    const bool may = mayAct();
    // Shared by all cards of the page. Each action starts a coroutine and returns at once, so the
    // cards never wait for a dialog.
    const ManifestCardActions actions{
        .details =
            [this](const BranchTransferManifest& manifest) {
                launch(BranchManifestDetailDialog::show(this, manifest), "Showing a manifest");
            },
        .receive =
            [this](const BranchTransferManifest& manifest) { launch(handleReceive(manifest), "Receiving a manifest"); },
        .cancel = [this](const BranchTransferManifest& manifest,
                         AppButton* button) { launch(handleCancel(manifest, button), "Cancelling a manifest"); }};
    // The total counts all manifests of the query, not just this page: with 45 found, page 3 shows
    // 5 cards and still says 45.
    std::vector<LayoutItem> items{
        styledText(u"branch-transfers-total"_s, manifestsTotalLine(page.total), [] { return AppType::label(); })};
    for (const BranchTransferManifest& manifest : page.items) {
        const bool mayCancel = may && canCancelTransferManifest(manifest, profile_);
        items.emplace_back(new BranchManifestCard(manifest, incoming_, may, mayCancel, actions));
    }
    // No pager is added when the call returns null. A page press goes through showQuery(), and as
    // the page is part of the query, it loads a new list.
    if (QWidget* pager = branchListPager(u"branch-transfers-pager"_s, page.total, page.page, page_, [this](int to) {
            page_ = to;
            showQuery();
        }))
        items.emplace_back(pager);
    list->setContent(withKey(Column{std::move(items)}.spacing(manifestCardGap).build(), u"branch-transfers-list"_s));
}

// Takes the manifest by value, because the cards can be redrawn while the dialog is open.
QCoro::Task<> BranchTransfersTab::handleReceive(BranchTransferManifest manifest) {
    // The tab can be destroyed while the dialog waits; `self` tells, and is checked before any
    // member is used again.
    QPointer self(this);
    const std::optional<ManifestReconciliationResult> result =
        co_await BranchManifestReconciliationDialog::show(this, manifest);
    if (!result || !self) co_return;
    AppSnackbars::success(this, manifestReceivedSnack(manifest.manifestNumber, *result));
    // The dialog refreshes nothing, so the lists are brought up to date here.
    invalidateTransfer(manifest);
}

// The button is held weakly: a reload or a profile change during the question can delete its card,
// and data() then gives null.
QCoro::Task<> BranchTransfersTab::handleCancel(BranchTransferManifest manifest, QPointer<AppButton> button) {
    QPointer self(this);
    const std::optional<QString> reason = co_await askCancelReason(this, manifest);
    // Tests only whether there is an answer: an empty reason passes and the cancel goes on.
    if (!reason || !self) co_return;
    const auto repository = read(branchOperationsRepositoryProvider);
    // An empty reason is sent as absent, not as an empty note.
    const std::optional<QString> notes = reason->isEmpty() ? std::nullopt : reason;
    const auto change = co_await runChange(this,
                                           {.busy = button.data(),
                                            .success = [] { return u"تم إلغاء المنافيست بنجاح"_s; },
                                            .failurePrefix = [] { return u"المنافيست متلغاش: "_s; }},
                                           [&] { return repository->cancelDispatchManifest(manifest.id, notes); });
    // After a failed cancel the lists are left as they are.
    if (change.succeeded()) invalidateTransfer(manifest);
}

// Refreshes what a received or cancelled manifest touched, at both its origin and its target
// branch.
void BranchTransfersTab::invalidateTransfer(const BranchTransferManifest& manifest) {
    // Only items already held: the peek never starts a read of its own.
    std::optional<QStringList> affected;
    const auto* items = container().peek(branchManifestItemsProvider(manifest.id));
    // Items that are reloading or failed may be out of date, so they are not used and `affected`
    // stays absent.
    if (items && items->hasValue() && !items->isLoading() && !items->hasError()) {
        QStringList ids;
        for (const BranchTransferItem& item : items->value()) ids << item.shipmentId;
        // Absent and empty differ: absent means the shipments are not known, an empty list that
        // the manifest is known to hold none.
        affected = ids;
    }
    refreshTransferScopes(container(), manifest.id, manifest.originHubId, manifest.targetHubId, affected);
}

}  // namespace tarvo
