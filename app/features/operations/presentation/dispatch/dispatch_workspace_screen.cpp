/*
 * Lets staff tick shipments in a paged pool, assign them to a courier or put them on a new
 * runsheet, and send waiting runsheets out. The pool provider owns the query, page and ticks:
 * handlers call its controller, and the watch callback copies each new state into state_ and
 * refreshes the labels and selection area from it. Actions are coroutines that may outlast the
 * screen, so they test a QPointer after waiting before they touch it again. In runsheets-only mode
 * the pool widgets are not built, and code shared by both modes tests their pointers first.
 */
#include "features/operations/presentation/dispatch/dispatch_workspace_screen.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/presentation/shipment_slots.h"
#include "core/providers/refresh_counters.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/data_table/app_selection_command_bar.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/branches/data/models/courier_bulk_outcome_texts.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/operations/presentation/dispatch/dispatch_courier_dialogs.h"
#include "features/operations/presentation/dispatch/dispatch_desk_rules.h"
#include "features/operations/presentation/dispatch/dispatch_desk_texts.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/first_frame.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The label's font is read-only from outside, so a copy is made bold and set back.
QLabel* boldLine(const QString& text, const QString& key) {
    QLabel* label = plainLabel(text, key);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

// With the Ignored policy the layout disregards the text's own width, so a long name is cut off at
// the row's edge instead of widening the row and pushing its buttons out.
QLabel* oneLine(QLabel* label) {
    label->setWordWrap(false);
    label->setMinimumWidth(0);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The page is tested first, so a state holding both a page and an error still shows its rows. The
// error appears only when there is no page, and a state with neither counts as loading.
AsyncValue<DispatchPoolState> poolValue(const DispatchPoolState& state) {
    if (state.page) return AsyncValue<DispatchPoolState>::data(state);
    if (state.error) return AsyncValue<DispatchPoolState>::error(state.error);
    return AsyncValue<DispatchPoolState>::loading();
}

// The runsheet made for the desk; it outlives the desk, as the change does.
QCoro::Task<> makeRunsheet(ProviderContainer& container, std::shared_ptr<std::optional<qint64>> created,
                           QString courierId, qint64 hubId, QStringList shipmentIds, double expectedTotal) {
    // The new id goes out through the shared slot because the task itself returns nothing, which
    // is the shape afterMutation takes. The container is passed in so that no step here needs the
    // screen.
    RunsheetController& controller = container.read(runsheetControllerProvider.notifier());
    QCoro::Task<qint64> creating = controller.createRunsheet(std::move(courierId), hubId, std::move(shipmentIds),
                                                             expectedTotal);
    *created = co_await std::move(creating);
    // Reached only when the creation did not throw. After a failure the ticks stay as they were,
    // so the user can try again without ticking afresh.
    container.read(dispatchPoolProvider.notifier()).clearSelection();
    container.invalidate(dispatchRunsheetsProvider);
}

// A refused activation is a failure, though the lists are read again either way.
QCoro::Task<> sendRunsheet(ProviderContainer& container, qint64 runsheetId) {
    RunsheetController& controller = container.read(runsheetControllerProvider.notifier());
    const ActionOutcome<> sent = co_await controller.activateRunsheet(runsheetId);
    container.invalidate(dispatchRunsheetsProvider);
    // afterMutation knows failure only as an exception. A plain return here would make it report
    // success for a refused activation.
    if (!sent) std::rethrow_exception(sent.error());
}

}  // namespace

// The widgets are built before the watch is set up, because its callback writes to them through
// retranslateUi. The screen keeps its own copy of the pool state in state_, and later handlers
// read the current query, page and ticks from there.
DispatchWorkspaceScreen::DispatchWorkspaceScreen(std::optional<ShipmentQuery> startQuery, bool runsheetsOnly,
                                                 QWidget* parent)
    : ConsumerView(parent), runsheetsOnly_(runsheetsOnly) {
    setObjectName(u"dispatch-workspace-screen"_s);
    auto* header = withKey(new AppPageHeader, u"dispatch-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"مكتب التشغيل والتوزيع"_s, u"Operations & Dispatch Desk"_s);
    header->setActions({bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { refresh(); }),
                                            u"dispatch-refresh"_s),
                                    u"تحديث"_s, u"Refresh"_s)});
    std::vector<LayoutItem> blocks;
    if (!runsheetsOnly_) blocks.push_back(buildPool());
    blocks.push_back(buildRunsheets());
    // Takes the spare height, so the cards keep to the top of the page when there is little to
    // show.
    blocks.push_back(Stretch{});
    auto* body = withKey(new AppPageBody(Column{std::move(blocks)}.spacing(AppSpace::s16).build()), u"dispatch-body"_s);
    Column{header, Flex{1, body}}.attachTo(this);

    // Watched in both modes, so the pool's first load runs and the refresh reloads it even when hidden.
    watch(dispatchPoolProvider, [this](const DispatchPoolState& state) {
        // Must be stored before the redraw, which reads state_ and not the callback's argument.
        state_ = state;
        retranslateUi();
    });
    // The start query applies in both modes, but its search text can be shown only where a filter
    // bar exists. The closure holds its own copy of the query, since the constructor's parameter
    // is gone by the time the first frame is ready.
    if (startQuery) {
        if (filters_) filters_->searchField()->setText(startQuery->search);
        notifyWhenFirstFrameReady(this, [this, query = *startQuery] { pool().setQuery(query); });
    }
}

DispatchWorkspaceScreen::~DispatchWorkspaceScreen() = default;

// Read from the provider on each call instead of being kept as a reference, so handlers work with
// the controller the provider holds at that moment.
DispatchPoolController& DispatchWorkspaceScreen::pool() const { return read(dispatchPoolProvider.notifier()); }

// The two cards have separate sources. The runsheets are invalidated and the pool is asked to
// reload through its own controller, so both must be called to renew the whole desk.
void DispatchWorkspaceScreen::refresh() {
    container().invalidate(dispatchRunsheetsProvider);
    pool().refresh();
}

// Runs for each new pool state as well, because these texts depend on the filters and the total as
// much as on the language. Before a page has loaded the total is shown as for 0 shipments.
void DispatchWorkspaceScreen::retranslateUi() {
    if (unassigned_)
        unassigned_->setText(toggledText(trText(u"من غير مندوب"_s, u"No courier"_s), state_.query.unassignedOnly));
    if (assigned_)
        assigned_->setText(toggledText(trText(u"عليها مندوب"_s, u"Has a courier"_s), state_.query.assignedOnly));
    if (total_)
        total_->setText(dispatchPoolTotalText(state_.page ? state_.page->total : 0));
    // The selection area is made of plain translated strings, so it is rebuilt here to follow both
    // the language and the ticks.
    showSelection();
}

// Builds the filters, the list and the selection area once; later changes only refill them. The
// two toggles and the total start without text and get it from retranslateUi.
QWidget* DispatchWorkspaceScreen::buildPool() {
    unassigned_ = withKey(new AppButton({}, [this] { flipUnassigned(); }, AppButtonVariant::secondary),
                          u"dispatch-toggle-unassigned"_s);
    assigned_ = withKey(new AppButton({}, [this] { flipAssigned(); }, AppButtonVariant::secondary),
                        u"dispatch-toggle-assigned"_s);
    total_ = withKey(boldLine({}, {}), u"dispatch-pool-total"_s);
    filters_ = withKey(new AppFilterBar({.searchHint = trText(u"دور برقم البوليصة أو التليفون أو اسم العميل"_s,
                                                              u"Search by tracking number, phone, or customer"_s),
                                         .onSearchSubmitted = [this](const QString&) { search(); },
                                         .filters = {unassigned_, assigned_, total_}}),
                       u"dispatch-pool-filters"_s);
    filters_->searchField()->setObjectName(u"dispatch-pool-search"_s);
    bindText(filters_->searchField(), u"دور برقم البوليصة أو التليفون أو اسم العميل"_s,
             u"Search by tracking number, phone, or customer"_s);

    auto* rows = new RebuiltRegion;
    // Each data value passes through poolValue, which reports data only when a page is present;
    // that is why isEmpty and poolRows may read state.page without a test. The drawing closure
    // keeps a copy of the state, as the reference given to show need not last until the rows are
    // drawn.
    auto* list = withKey(
        new AsyncValueView(
            dispatchPoolProvider, &poolValue, rows,
            {.show = [this, rows](
                         const DispatchPoolState& state) { rows->setDrawn([this, state] { return poolRows(state); }); },
             .isEmpty = [](const DispatchPoolState& state) { return state.page->rows.isEmpty(); },
             .empty = {.title = bilingual(u"مفيش شحنات بالبحث ده"_s, u"No matching shipments"_s)},
             .errorPrefix = bilingual(u"الشحنات ماتحملتش: "_s, u"Shipments did not load: "_s),
             .retry = [this] { pool().refresh(); }},
            nullptr, container()),
        u"dispatch-pool-list"_s);
    // A sibling of the list, not part of it, so the selection area stays in place while the list
    // is loading or shows an error. showSelection fills it.
    selection_ = withKey(new RebuiltRegion, u"dispatch-selection"_s);

    auto* card = withKey(new AppSectionCard(Column{filters_, list, new ThemeDivider, selection_}
                                                .spacing(AppSpace::s12)
                                                .build()),
                         u"dispatch-pool"_s);
    bindText(card, &AppSectionCard::setTitle, u"شحنات مستنية مندوب"_s, u"Shipments waiting for a courier"_s);
    bindText(card, &AppSectionCard::setSubtitle,
             u"علم على الشحنات وبعدين اختار مندوب أو اعمل شيت. الاختيار بيكون من الصفحة دي بس."_s,
             u"Tick shipments, then pick a courier or make a runsheet. You can only select from this page."_s);
    return card;
}

// Needs a state with a page. The result holds one row for each shipment, then a last line with the
// range and the page buttons.
QWidget* DispatchWorkspaceScreen::poolRows(const DispatchPoolState& state) {
    std::vector<LayoutItem> items;
    for (const Shipment& shipment : state.page->rows) items.push_back(poolRow(shipment, state.selectedIds.contains(shipment.id)));

    const int pageSize = state.query.clampedPageSize();
    // Gets the real number of rows besides the page size, because the last page may hold fewer.
    auto* range = withKey(mutedLine(dispatchPoolRangeText(state.pageIndex(), pageSize, int(state.page->rows.size()),
                                                          state.page->total),
                                    {}),
                          u"dispatch-pool-range"_s);
    auto* previous = withKey(new AppButton(trText(u"السابق"_s, u"Previous"_s), [this] { pool().prevPage(); },
                                           AppButtonVariant::tertiary),
                             u"dispatch-pool-previous"_s);
    // Pages count from 0, so the first page has no previous one. Both buttons are also off during
    // a load, which keeps a second click from asking for another page before the first has
    // arrived.
    previous->setEnabled(state.pageIndex() >= 1 && !state.isLoading);
    auto* next = withKey(new AppButton(trText(u"التالي"_s, u"Next"_s), [this] { pool().nextPage(); },
                                       AppButtonVariant::tertiary),
                         u"dispatch-pool-next"_s);
    next->setEnabled(state.page->hasMore && !state.isLoading);
    items.push_back(Row{Flex{1, range}, previous, next}.spacing(AppSpace::s8));
    return Column{std::move(items)}.spacing(AppSpace::s4).build();
}

// The checkbox and a tap on the row lead to the same toggleSelected call, so the pool alone
// decides what is ticked and the box is drawn from its state.
QWidget* DispatchWorkspaceScreen::poolRow(const Shipment& shipment, bool ticked) {
    auto* box = withKey(new QCheckBox, u"dispatch-pool-check-"_s + shipment.id);
    box->setChecked(ticked);
    box->setAccessibleName(shipment.trackingNumber);
    // The closures below outlive the shipment reference, so they hold a copy of the id.
    const QString id = shipment.id;
    // clicked is emitted for user actions and not by setChecked, so drawing a ticked row does not
    // toggle it in the pool.
    connect(box, &QCheckBox::clicked, this, [this, id] { pool().toggleSelected(id); });
    auto* title = oneLine(withKey(boldLine(dispatchPoolRowTitle(shipment), {}), u"dispatch-pool-title"_s));
    auto* subtitle = oneLine(withKey(mutedLine(dispatchPoolRowSubtitle(shipment), {}), u"dispatch-pool-subtitle"_s));
    // Only marks the subtitle. The row can still be ticked; the ticked rows are judged in
    // showSelection and again when an action starts.
    if (!isDispatchableSource(shipment.status)) subtitle->setProperty("undispatchable", true);
    auto* details = withKey(new AppButton(trText(u"تفاصيل"_s, u"Details"_s), [this, id] { openShipment(id); },
                                          AppButtonVariant::tertiary),
                            u"dispatch-pool-details"_s);
    auto* row = withKey(Row{box, Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)}, details}
                            .spacing(AppSpace::s8)
                            .build(),
                        u"dispatch-pool-row-"_s + shipment.id);
    tapToOpen(row, [this, id] { pool().toggleSelected(id); });
    return row;
}

// Redraws the whole area from state_: a hint when nothing is ticked, otherwise the command bar
// and, if needed, a warning. Does nothing in runsheets-only mode, where the area was not built.
void DispatchWorkspaceScreen::showSelection() {
    if (!selection_) return;
    if (state_.selectedIds.isEmpty())
        return selection_->setContent(withKey(
            mutedLine(trText(u"مفيش شحنات متعلم عليها. الاختيار من الصفحة دي بس."_s,
                             u"No shipments ticked. You can only select from this page."_s),
                      {}),
            u"dispatch-selection-none"_s));
    // The state holds ticks as ids only, so they are matched with the rows of the current page to
    // get at status and branch. Without a page the list is empty.
    const QList<Shipment> ticked = tickedRows(state_.page ? state_.page->rows : QList<Shipment>(), state_.selectedIds);
    auto* assign = withKey(new AppButton(trText(u"تعيين مندوب"_s, u"Assign Courier"_s),
                                         [this] { launch(assignBulk(), "Assigning the ticked shipments"); },
                                         AppButtonVariant::secondary),
                           u"dispatch-assign"_s);
    auto* create = withKey(new AppButton(trText(u"إنشاء شيت"_s, u"Create Runsheet"_s),
                                         [this] { launch(createRunsheet(), "Making a runsheet of the ticked shipments"); },
                                         AppButtonVariant::primary),
                           u"dispatch-create-runsheet"_s);
    // Both actions hang on the same rule, and assignBulk and createRunsheet check it again on
    // their own, since the ticks may have changed after the buttons were drawn.
    assign->setEnabled(mayDispatch(ticked));
    create->setEnabled(mayDispatch(ticked));
    auto* bar = withKey(new AppSelectionCommandBar(int(state_.selectedIds.size()),
                                                   {mutedLine(trText(u"من الصفحة دي بس"_s, u"This page only"_s), {}),
                                                    assign, create},
                                                   [this] { pool().clearSelection(); }, trText(u"محدد"_s, u"Selected"_s),
                                                   trText(u"تفريغ"_s, u"Clear"_s)),
                        u"dispatch-selection-bar"_s);
    std::vector<LayoutItem> items{bar};
    // Tells the user why the buttons may be off: 1 delivered shipment among 10 ticked ones is
    // enough for the warning.
    if (hasUndispatchableRow(ticked)) {
        QLabel* warning = colouredLine(
            trText(u"في شحنات متعلم عليها مينفعش تتوزع (اتسلمت أو مرتجعة أو ضايعة). شيل العلامة من عليها."_s,
                   u"Some ticked shipments cannot be dispatched (delivered, returned or lost). Untick them."_s),
            u"dispatch-selection-blocked"_s, AppPalette::red500);
        QFont small = warning->font();
        small.setPointSize(12);
        warning->setFont(small);
        items.push_back(warning);
    }
    selection_->setContent(Column{std::move(items)}.spacing(AppSpace::s8).build());
}

// Both cards come from one provider value, so they load, fail and refresh together. No empty text
// is given to the view, because each card shows its own line when its list is empty.
QWidget* DispatchWorkspaceScreen::buildRunsheets() {
    auto* lists = new RebuiltRegion;
    // The helpers are captured by value down the chain, row in section and section in the drawing
    // closure, because these locals are gone when the runsheets arrive.
    const auto row = [this](const DispatchRunsheetSummary& runsheet, bool sendable) -> QWidget* {
        const qint64 id = runsheet.id;
        auto* details = withKey(new AppButton(trText(u"تفاصيل"_s, u"Details"_s), [this, id] { openRunsheet(id); },
                                              AppButtonVariant::secondary),
                                u"dispatch-runsheet-details"_s);
        std::vector<LayoutItem> items{
            Flex{1, Column{oneLine(boldLine(dispatchRunsheetTitle(runsheet), u"dispatch-runsheet-title"_s)),
                           oneLine(mutedLine(dispatchRunsheetSubtitle(runsheet), u"dispatch-runsheet-subtitle"_s))}
                        .spacing(AppSpace::s2)},
            details};
        // Only runsheets in the ready card get the send button; those already with a courier offer
        // details alone.
        if (sendable)
            items.push_back(withKey(new AppButton(trText(u"ابعت للمندوب"_s, u"Send to courier"_s),
                                                  [this, id] { launch(activateRunsheet(id), "Sending a runsheet"); },
                                                  AppButtonVariant::primary),
                                    u"dispatch-runsheet-send"_s));
        return withKey(Row{std::move(items)}.spacing(AppSpace::s8).build(), u"dispatch-runsheet-"_s + QString::number(id));
    };
    const auto section = [row](const QString& key, const QString& title, const QList<DispatchRunsheetSummary>& sheets,
                               const QString& none, bool sendable) {
        std::vector<LayoutItem> items;
        for (const DispatchRunsheetSummary& sheet : sheets) items.push_back(row(sheet, sendable));
        // The hint's key comes from the card's key: "dispatch-ready" gives "dispatch-ready-empty".
        if (sheets.isEmpty()) items.push_back(withKey(mutedLine(none, {}), key + u"-empty"_s));
        auto* card = withKey(new AppSectionCard(Column{std::move(items)}.spacing(AppSpace::s8).build()), key);
        card->setTitle(title);
        return card;
    };
    return withKey(
        new AsyncValueView(
            dispatchRunsheetsProvider, lists,
            {.show =
                 [lists, section](const DispatchRunsheetsPage& page) {
                     // The page is copied into the closure, and the titles are translated inside
                     // it, so a redraw uses the language current at that time.
                     lists->setDrawn([section, page] {
                         return Column{
                             section(u"dispatch-ready"_s,
                                     trText(u"شيتات لسه متبعتش للمندوب"_s, u"Runsheets not sent to the courier yet"_s),
                                     page.ready,
                                     trText(u"مفيش شيتات مستنية تتبعت"_s, u"No runsheets waiting to be sent"_s), true),
                             section(
                                 u"dispatch-active"_s, trText(u"شيتات مع المناديب"_s, u"Runsheets with couriers"_s),
                                 page.active,
                                 trText(u"مفيش شيتات مع المناديب دلوقتي"_s, u"No runsheets with couriers right now"_s),
                                 false)}
                             .spacing(AppSpace::s16)
                             .build();
                     });
                 },
             .errorPrefix = bilingual(u"الشيتات ماتحملتش: "_s, u"Runsheets did not load: "_s),
             .retry = [this] { refresh(); }},
            nullptr, container()),
        u"dispatch-runsheets"_s);
}

// Starts from the current query, so the toggles chosen before are carried along, and trims the
// text so that stray spaces do not become part of the search.
void DispatchWorkspaceScreen::search() {
    pool().setQuery(state_.query.copyWith({.search = filters_->searchField()->text().trimmed()}));
}

// Takes the current flag from state_, not from the button, and asks for its opposite. The button's
// text changes once the pool publishes the new state.
void DispatchWorkspaceScreen::flipUnassigned() {
    pool().setQuery(state_.query.copyWith({.unassignedOnly = !state_.query.unassignedOnly}));
}

void DispatchWorkspaceScreen::flipAssigned() {
    pool().setQuery(state_.query.copyWith({.assignedOnly = !state_.query.assignedOnly}));
}

// Without a router the click has no effect.
void DispatchWorkspaceScreen::openShipment(const QString& id) {
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->push(shipmentDetailsRoute(id));
}

void DispatchWorkspaceScreen::openRunsheet(qint64 id) {
    if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->push(runsheetDetailsRoute(id));
}

// Asks for a courier, assigns the ticked shipments and reports the result. Leaves without a
// message if the rows may not be dispatched or no courier was chosen.
QCoro::Task<> DispatchWorkspaceScreen::assignBulk() {
    const QPointer self(this);
    // The rows are fixed before the dialog opens, so the title's count and the ids sent agree even
    // if the pool changes while the user is choosing.
    const QList<Shipment> rows = tickedRows(state_.page ? state_.page->rows : QList<Shipment>(), state_.selectedIds);
    if (!mayDispatch(rows)) co_return;
    const std::optional<QString> courier = co_await pickDispatchCourier(this, dispatchAssignTitle(rows.size()));
    if (!self || !courier) co_return;
    QStringList ids;
    for (const Shipment& row : rows) ids << row.id;
    ProviderContainer& shared = container();
    const ActionOutcome<CourierBulkOutcome> outcome = co_await assignCourierUnderBranchRules(this, *courier, ids);
    if (!self) co_return;
    // The change is announced and the ticks are cleared before the outcome is examined, so both
    // happen after a failed call too.
    notifyOperationalMutation(shared);
    pool().clearSelection();
    if (!outcome) co_return AppSnackbars::error(this, friendlyErrorMessage(outcome.error()));
    // A call that went through can still carry a failed result, for instance under the branch
    // rules, so the kind of message depends on the value itself.
    AppSnackbars::show(this, guardedOutcomeMessage(outcome.value()),
                       guardedOutcomeFailed(outcome.value()) ? AppFeedbackKind::error : AppFeedbackKind::success);
}

// Checks run from cheap to costly: the ticked rows, their common branch, the user's access to that
// branch, then the courier dialog. Nothing is created until all have passed, and each refusal ends
// the coroutine here.
QCoro::Task<> DispatchWorkspaceScreen::createRunsheet() {
    const QPointer self(this);
    const QList<Shipment> rows = tickedRows(state_.page ? state_.page->rows : QList<Shipment>(), state_.selectedIds);
    if (!mayDispatch(rows)) co_return;
    double expected = 0;
    QStringList ids;
    for (const Shipment& row : rows) {
        // Rows of 150, 200 and 0 give an expected total of 350 and three ids; a shipment with
        // nothing to collect still goes on the sheet.
        expected += row.amountToCollect;
        ids << row.id;
    }
    // A runsheet belongs to one branch. Past the two refusals below, branch.hubId is the hub used
    // for the access check, the courier choice and the new sheet alike.
    const RunsheetBranch branch = runsheetBranchOf(rows);
    if (branch.kind == RunsheetBranch::Kind::none)
        co_return AppSnackbars::error(this, trText(u"مينفعش تعمل شيت لشحنات مش في أي فرع"_s,
                                                   u"Shipments without a branch cannot go on a runsheet"_s));
    if (branch.kind == RunsheetBranch::Kind::several)
        co_return AppSnackbars::error(this, trText(u"كل الشحنات لازم تكون من نفس الفرع علشان تعمل شيت"_s,
                                                   u"All shipments must be from the same branch to make a runsheet"_s));
    // The branch's own decision first, as the creation page asks it before it creates.
    BranchAccessDecision decision;
    // Kept for later instead of being shown in the catch, so the one self test below protects both
    // the error path and the normal one.
    std::exception_ptr unreadable;
    try {
        // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
        const FutureHandle<BranchAccessDecision> access =
            branchAccessDecisionProvider(std::optional(branch.hubId)).future();
        decision = co_await container().read(access);
    } catch (...) {
        unreadable = std::current_exception();
    }
    if (!self) co_return;
    if (unreadable) co_return AppSnackbars::error(this, friendlyErrorMessage(unreadable));
    // The decision's own message is preferred; the fixed text serves only when it brings none.
    if (!decision.isAuthorized())
        co_return AppSnackbars::error(this, decision.message.value_or(u"مش مسموح لك تعمل شيت في الفرع ده"_s));

    const std::optional<QString> courier = co_await pickRunsheetCourier(this, branch.hubId, int(rows.size()), expected);
    if (!self || !courier) co_return;
    // afterMutation reports only success or failure, so the new id travels through this slot. It
    // is shared because the creating task holds on to it as well.
    auto created = std::make_shared<std::optional<qint64>>();
    const bool done =
        co_await afterMutation(makeRunsheet(container(), created, *courier, branch.hubId, ids, expected));
    // When done is false the user has already been told, so nothing is shown here. The slot is
    // tested before it is read to open the new sheet.
    if (!self || !done || !*created) co_return;
    openRunsheet(**created);
}

// The returned flag is dropped, as afterMutation has shown the result and no further step follows.
QCoro::Task<> DispatchWorkspaceScreen::activateRunsheet(qint64 runsheetId) {
    co_await afterMutation(sendRunsheet(container(), runsheetId));
}

// Common ending for runsheet actions: waits for the task, shows the result if the screen still
// exists, and returns whether the task finished without an exception. The task has to throw in
// order to count as failed.
QCoro::Task<bool> DispatchWorkspaceScreen::afterMutation(QCoro::Task<> action) {
    const QPointer self(this);
    // Fetched before the wait, because the screen may be gone afterwards while the announcement
    // below still has to be made.
    ProviderContainer& shared = container();
    std::exception_ptr failure;
    try {
        co_await std::move(action);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed action is not announced as a change. The message is skipped when the screen has
    // closed, but false is returned either way.
    if (failure) {
        if (self) AppSnackbars::error(this, dispatchNotDoneText(friendlyErrorMessage(failure)));
        co_return false;
    }
    // Comes before the self test on purpose of order: the change is announced even if the user has
    // left the desk, and only the message needs the screen.
    notifyOperationalMutation(shared);
    if (self) AppSnackbars::success(this, trText(u"تم التنفيذ"_s, u"Done"_s));
    // True says nothing about the screen, so a caller that goes on to use it must test its own
    // pointer, as createRunsheet does.
    co_return true;
}

}  // namespace tarvo
