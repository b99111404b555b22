/*
 * Runs the shipment list page, drawing filters, statistics, rows, paging and a side quick view
 * from the one state held by shipmentTableControllerProvider. Filter edits go to that controller
 * through setQuery; its new state comes back through onTableChanged, which drops an outdated
 * selection and calls showState to redraw. The screen itself keeps what the table does not know,
 * such as the selected ids, the quick view's id, the waybill copies and the role. Code that
 * changes one of these has to call showState afterwards, since most regions are rebuilt from
 * scratch and do not follow the members.
 */
#include "features/shipment_management/presentation/list/shipment_management_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/business_terms.h"
#include "core/localization/typed_amount.h"
#include "core/models/awb_config.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/services/preference_store.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/text_selection_area.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "features/shipment_management/presentation/dialogs/redistribute_dialog.h"
#include "features/shipment_management/presentation/list/saved_shipment_filters_bar.h"
#include "features/shipment_management/presentation/list/shipment_bulk_actions_bar.h"
#include "features/shipment_management/presentation/list/shipment_filters_panel.h"
#include "features/shipment_management/presentation/list/shipment_pagination_footer.h"
#include "features/shipment_management/presentation/list/shipment_query_description.h"
#include "features/shipment_management/presentation/list/shipment_quick_filters.h"
#include "features/shipment_management/presentation/list/shipment_quick_view_panel.h"
#include "features/shipment_management/presentation/list/shipment_stats_strip.h"
#include "features/shipment_management/presentation/list/shipments_surface.h"
#include "features/shipment_management/presentation/shared/shipment_table_printing.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/consumer.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <algorithm>

namespace tarvo {

namespace {

// The position a selection belongs to: a new page or a new query empties it.
bool samePagePosition(const ShipmentTableState& a, const ShipmentTableState& b) {
    // Rows are not compared, so reloading the same page of the same query keeps the selection.
    return a.query.signature() == b.query.signature() && a.paging == b.paging;
}

}  // namespace

// The order matters: the widgets and regions come first, because the callbacks registered further
// down draw into them.
ShipmentManagementScreen::ShipmentManagementScreen(std::optional<ShipmentQuery> initialQuery, QWidget* parent)
    : ConsumerView(parent), initialQuery_(std::move(initialQuery)) {
    // Made before buildFiltersPanel, which passes these four on to the panel. The screen keeps the
    // pointers to read the typed text and to write a query's values back.
    search_ = new QLineEdit;
    city_ = new QLineEdit;
    minCod_ = new QLineEdit;
    maxCod_ = new QLineEdit;
    header_ = withKey(new AppPageHeader, u"shipments-header"_s);
    bindText(header_, &AppPageHeader::setTitle, u"الشحنات"_s, u"Shipments"_s);
    // Created without a label: retranslateUi sets it, as the wording depends on whether the whole
    // page is selected.
    selectPage_ = withKey(new AppButton(
                              {}, [this] { toggleAllVisible(); }, AppButtonVariant::secondary),
                          u"shipments-select-page"_s);
    refresh_ = withKey(new AppIconButton(AppGlyph::refresh, {},
                                         [this] { read(shipmentTableControllerProvider.notifier()).refresh(); }),
                       u"shipments-refresh"_s);
    bindToolTip(refresh_, u"تحديث"_s, u"Refresh"_s);
    header_->setActions({selectPage_, refresh_});

    stats_ = new RebuiltRegion;
    quickFilters_ = new RebuiltRegion;
    // Starts without a user id, which the profile watch below supplies through setUserId.
    savedBar_ = withKey(new SavedShipmentFiltersBar(preferences(), std::nullopt, tableState().query,
                                                    [this](const ShipmentQuery& query) { applySavedQuery(query); }),
                        u"shipments-saved-filters"_s);

    bulkBar_ = new RebuiltRegion;

    auto* listContent = new QWidget;
    surfaceRegion_ = new RebuiltRegion;
    footer_ = new RebuiltRegion;
    Column{header_,
           stats_,
           Column{quickFilters_, savedBar_}.spacing(AppSpace::s4),
           bulkBar_,
           buildFiltersPanel(),
           surfaceRegion_,
           footer_,
           Stretch{}}
        .padding(AppSpace::s20)
        .spacing(AppSpace::s12)
        .attachTo(listContent);
    auto* list = withKey(new AppPageBody(listContent, AppPageBody::fullWidth), u"shipments-list"_s);

    // A failed first page shows the error with a retry; a failure after it keeps the rows.
    auto* body =
        new AsyncValueView(shipmentTableControllerProvider, &pagedListValue<ShipmentTableState>, list,
                           {.errorPrefix = [] { return trText(u"خطأ"_s, u"Error"_s) + u": "_s; },
                            .retry = [this] { read(shipmentTableControllerProvider.notifier()).refresh(); }},
                           nullptr, container());
    withKey(body, u"shipments-body"_s);
    quickViewRegion_ = new RebuiltRegion(QMargins(0, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    Row{Flex{1, body}, quickViewRegion_}.attachTo(this);
    // Waybill numbers, names and figures can be selected and copied wherever they show.
    new TextSelectionArea(this);

    // Everything that depends on the role is derived again here, so signing in, a changed role or
    // a lost profile redraws the page with matching actions.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        const std::optional<UserProfile>* loaded = profile.hasValue() ? &profile.value() : nullptr;
        // Two levels can be empty: the pointer is null while the provider has no value, and the
        // optional inside is empty when there is a value but no profile. Both leave the role and
        // the user id unset.
        role_ = loaded && *loaded ? std::optional((*loaded)->role) : std::nullopt;
        roles_ = ShipmentRoleGroups::of(role_);
        userId_ = loaded && *loaded ? std::optional((*loaded)->id) : std::nullopt;
        savedBar_->setUserId(userId_);
        if (filtersPanel_) filtersPanel_->setMerchantAndCourierShown(!roles_.merchant);
        showState();
    });
    // Runs before the table is listened to, so a change it makes at once does not reach
    // onTableChanged; watchSettlements and showState at the end of the constructor pick it up.
    applyInitialQuery();
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        read(shipmentTableControllerProvider.notifier()).setSearch(text.trimmed());
    });
    // The three fields share one slot, which reads them all again whichever was edited.
    for (QLineEdit* field : {city_, minCod_, maxCod_})
        connect(field, &QLineEdit::textChanged, this, [this] { onAdvancedFiltersChanged(); });
    listen(shipmentTableControllerProvider, [this](const ShipmentTableState& previous, const ShipmentTableState& next) {
        onTableChanged(previous, next);
    });
    listen(awbConfigProvider,
           [this](const AsyncValue<std::optional<AwbConfig>>&, const AsyncValue<std::optional<AwbConfig>>& next) {
               // A number of copies picked in the bulk bar wins over the configured default, even
               // if the configuration arrives or changes later.
               if (copiesChosen_ || !next.hasValue() || !next.value()) return;
               // Keeps the count within 1 to 5: a configured 0 becomes 1 and a 9 becomes 5. The
               // bulk bar's own choice is clamped the same way.
               const int copies = std::clamp(next.value()->defaultCopies, 1, 5);
               if (copies == defaultCopies_) return;
               defaultCopies_ = copies;
               showState();
           });
    // Handlers, the bulk bar and the surface read the mode while they are built, so a switch needs
    // a full redraw.
    connect(&BusinessTerms::instance(), &BusinessTerms::sellerModeChanged, this, [this] { showState(); });
    // Called once by hand because the table may already hold rows from an earlier visit, for which
    // no change would be reported.
    watchSettlements();
    showState();
    // The table outlives the page: a first load that failed on an earlier visit is read again.
    if (const ShipmentTableState& table = tableState(); table.error && !table.page && !table.isLoading)
        read(shipmentTableControllerProvider.notifier()).refresh();
}

// Defaulted here rather than inline because destroying the unique_ptr to Consumer needs its
// complete type.
ShipmentManagementScreen::~ShipmentManagementScreen() = default;

const ShipmentTableState& ShipmentManagementScreen::tableState() const { return read(shipmentTableControllerProvider); }

// Fills the fields as well as the table, so the typed filters on show match the query the page was
// opened with.
void ShipmentManagementScreen::applyInitialQuery() {
    if (!initialQuery_) return;
    syncFilterFields(*initialQuery_);
    handShipmentQueryToTable(container(), *initialQuery_);
}

// Each callback turns one choice of the panel into a change of the current query, leaving the
// other filters as they are; only reset replaces them all. For merchant, courier and service, a
// removed choice is passed to copyWith as an empty string.
QWidget* ShipmentManagementScreen::buildFiltersPanel() {
    ShipmentFiltersPanel::Callbacks callbacks;
    callbacks.status = [this](std::optional<ShipmentStatus> status) {
        setQuery([status](ShipmentQuery query) {
            // The panel offers one status at a time, so its choice replaces the whole list,
            // including several statuses set by the quick filters or a saved filter.
            query.statuses = status ? QList<ShipmentStatus>{*status} : QList<ShipmentStatus>{};
            return query;
        });
    };
    callbacks.merchant = [this](std::optional<QString> id) {
        setQuery([id](ShipmentQuery query) { return query.copyWith({.merchantId = id.value_or(QString())}); });
    };
    callbacks.courier = [this](std::optional<QString> id) {
        setQuery([id](ShipmentQuery query) { return query.copyWith({.courierId = id.value_or(QString())}); });
    };
    callbacks.service = [this](std::optional<QString> code) {
        setQuery([code](ShipmentQuery query) { return query.copyWith({.serviceType = code.value_or(QString())}); });
    };
    callbacks.inTransit = [this](bool on) {
        setQuery([on](ShipmentQuery query) { return query.copyWith({.inTransitToBranchOnly = on}); });
    };
    callbacks.reset = [this] { clearFilters(); };
    // The role is usually still unknown at this point; the profile watch corrects the merchant and
    // courier choices through setMerchantAndCourierShown.
    filtersPanel_ = withKey(new ShipmentFiltersPanel({search_, city_, minCod_, maxCod_}, !roles_.merchant, callbacks),
                            u"shipments-filters"_s);
    return filtersPanel_;
}

// The change is applied to the query the controller holds at that moment, not to a copy kept by
// the screen, so successive edits build on each other.
void ShipmentManagementScreen::setQuery(const std::function<ShipmentQuery(ShipmentQuery)>& change) {
    read(shipmentTableControllerProvider.notifier()).setQuery([change](const ShipmentQuery& query) {
        return change(query);
    });
}

// Writes a query's texts into the four fields without reporting them as edits, so the caller has
// to hand the query to the table itself. A bound that is not set gives an empty field.
void ShipmentManagementScreen::syncFilterFields(const ShipmentQuery& query) {
    const auto amount = [](const std::optional<double>& value) {
        return value ? shipmentAmountText(*value) : QString();
    };
    const std::pair<QLineEdit*, QString> targets[] = {{search_, query.search},
                                                      {city_, query.city.value_or(QString())},
                                                      {minCod_, amount(query.minCod)},
                                                      {maxCod_, amount(query.maxCod)}};
    for (const auto& [field, text] : targets) {
        // Equal text is left alone, since setText would move the cursor to the end.
        if (field->text() == text) continue;
        const QSignalBlocker quiet(field);  // written from the query: no reload follows
        field->setText(text);
    }
}

// Rebuilds city and both COD bounds from the fields, so an emptied field removes its filter.
// Typing in one field therefore also sends the current text of the other two.
void ShipmentManagementScreen::onAdvancedFiltersChanged() {
    const QString city = city_->text().trimmed();
    const std::optional<double> minCod = parseTypedAmount(minCod_->text());
    const std::optional<double> maxCod = parseTypedAmount(maxCod_->text());
    setQuery([city, minCod, maxCod](ShipmentQuery query) {
        query.city = city.isEmpty() ? std::nullopt : std::optional(city);
        query.minCod = minCod;
        query.maxCod = maxCod;
        return query;
    });
}

// Replaces the whole query instead of merging, so filters that the saved one lacks disappear. The
// fields are written first and quietly, which leaves a single change for the table.
void ShipmentManagementScreen::applySavedQuery(const ShipmentQuery& query) {
    syncFilterFields(query);
    setQuery([query](const ShipmentQuery&) { return query; });
}

// Clearing a field that holds text emits textChanged, so the search and the advanced filters are
// reported one by one. The default query has to come last: it also drops the statuses, dates and
// choices that no field shows.
void ShipmentManagementScreen::clearFilters() {
    for (QLineEdit* field : {search_, city_, minCod_, maxCod_}) field->clear();
    setQuery([](const ShipmentQuery&) { return ShipmentQuery{}; });
}

// Compares the two states before drawing: the selection and the settlement watch must already fit
// the new rows when showState builds the bulk bar and the surface from them.
void ShipmentManagementScreen::onTableChanged(const ShipmentTableState& previous, const ShipmentTableState& next) {
    if (!samePagePosition(previous, next)) selectedIds_.clear();
    if (previous.page != next.page) watchSettlements();
    showState();
}

// Keeps one watch on the merchant settlement states of exactly the rows on the page. The ids
// joined in row order form the provider's key, so rows a, b and c give "a|b|c", and a reload that
// brings the same rows in the same order keeps the running watch.
void ShipmentManagementScreen::watchSettlements() {
    QStringList ids;
    if (const auto& page = tableState().page)
        for (const Shipment& shipment : page->rows) ids << shipment.id;
    const QString key = ids.join(u'|');
    // The pointer is tested as well because an empty page gives an empty key, which would equal
    // the initial settlementKey_ on the first call.
    if (settlementWatch_ && key == settlementKey_) return;
    settlementKey_ = key;
    // Emptied before the new watch starts, so the states of the former rows are not drawn beside
    // the new ones.
    settlementStates_.clear();
    settlementLoading_ = false;
    settlementWatch_ = std::make_unique<Consumer>(container());
    // An empty page and seller mode get a consumer that watches nothing; it still marks this key
    // as handled.
    if (ids.isEmpty() || BusinessTerms::isSeller()) return;
    settlementWatch_->watch(shipmentMerchantSettlementStatesProvider(key),
                            [this](const AsyncValue<QHash<QString, MerchantSettlementState>>& states) {
                                settlementLoading_ = states.isLoading();
                                // A load without a value, such as a failed one, leaves no states
                                // rather than old ones.
                                settlementStates_ = states.hasValue() ? states.value() : decltype(settlementStates_){};
                                if (surface_) rebuildSurface();
                            });
}

// Redraws every region from the table state and the screen's members. Callers change those first
// and call this last, as each step reads them afresh.
void ShipmentManagementScreen::showState() {
    // Without a page the table's view shows its loading or error page.
    if (!tableState().page) return;
    rebuildHeaderActions();
    rebuildFilterBars();
    rebuildBulkBar();
    rebuildSurface();
    rebuildFooter();
    rebuildQuickView();
}

// Besides a language change, rebuildHeaderActions calls this at each redraw, because the eyebrow
// and subtitle depend on the role and the button's label on the selection.
void ShipmentManagementScreen::retranslateUi() {
    const bool merchant = roles_.merchant;
    header_->setEyebrow(merchant ? trText(u"شحنات متجرك"_s, u"Store Shipments"_s)
                                 : trText(u"غرفة عمليات الشحن"_s, u"Shipment Operations Hub"_s));
    header_->setSubtitle(
        merchant ? trText(u"تابع حالة شحناتك، اطبع البوالص مجمعة، وابحث برقم التتبع أو العميل."_s,
                          u"Track your shipments, bulk-print waybills, and search by waybill or consignee."_s)
                 : trText(u"متابعة الشحنات، تحديث الحالة، تعيين مندوب، وضبط تكلفة الشحن."_s,
                          u"Monitor shipments, update statuses, assign couriers, and manage shipping fees."_s));
    const auto& page = tableState().page;
    // The test for rows is needed because all_of is true for an empty range, which would label an
    // empty page as fully selected.
    const bool allSelected = page && !page->rows.isEmpty() &&
                             std::all_of(page->rows.begin(), page->rows.end(),
                                         [this](const Shipment& s) { return selectedIds_.contains(s.id); });
    selectPage_->setText(allSelected ? trText(u"إلغاء تحديد الظاهر"_s, u"Deselect Page"_s)
                                     : trText(u"تحديد الظاهر"_s, u"Select Page"_s));
    selectPage_->setAccessibleName(selectPage_->text());
}

// Selecting the page needs a role that may select and at least one row. Both buttons are disabled
// during a load, so the rows about to be replaced cannot be selected from here.
void ShipmentManagementScreen::rebuildHeaderActions() {
    const ShipmentTableState& state = tableState();
    selectPage_->setVisible(roles_.selection && state.page && !state.page->rows.isEmpty());
    selectPage_->setEnabled(!state.isLoading);
    refresh_->setEnabled(!state.isLoading);
    retranslateUi();
}

// The quick filters are rebuilt, but the saved bar and the filters panel are kept and only told
// the new query: the panel holds the fields the user may be typing in, and each keystroke can lead
// back here.
void ShipmentManagementScreen::rebuildFilterBars() {
    const ShipmentTableState& state = tableState();
    stats_->setDrawn([summary = state.summary] { return shipmentStatsStrip(summary); });
    quickFilters_->setContent(
        withKey(new ShipmentQuickFilterBar(
                    state.query.statuses, state.query.createdFrom,
                    [this](const QList<ShipmentStatus>& statuses) {
                        setQuery([statuses](ShipmentQuery query) { return query.copyWith({.statuses = statuses}); });
                    },
                    [this](const std::optional<QDateTime>& from) {
                        setQuery([from](ShipmentQuery query) {
                            query.createdFrom = from;
                            if (!from) query.createdTo.reset();  // "All time" drops both bounds
                            return query;
                        });
                    }),
                u"shipments-quick-filters"_s));
    savedBar_->setQuery(state.query);
    filtersPanel_->showQuery(state.query);
}

// Roles that cannot select get no bar at all. For the others it is built even with nothing
// selected, with a count and a total of 0; two rows collecting 120 and 80.5 show 200.5.
void ShipmentManagementScreen::rebuildBulkBar() {
    if (!roles_.selection) return bulkBar_->clear();
    const QList<Shipment> selected = selectedShipments();
    double totalCod = 0;
    for (const Shipment& shipment : selected) totalCod += shipment.amountToCollect;
    ShipmentBulkActions actions;
    // Marks the count as chosen, which stops the configured default from replacing it afterwards.
    actions.copiesChanged = [this](int copies) {
        defaultCopies_ = std::clamp(copies, 1, 5);
        copiesChosen_ = true;
        showState();
    };
    actions.clear = [this] { clearSelection(); };
    // Until a count is chosen here, printing receives no number instead of the default on show.
    actions.print = [this] {
        launch(printShipmentWaybills(this, container(), selectedShipments(),
                                     copiesChosen_ ? std::optional(defaultCopies_) : std::nullopt),
               "Printing the selected waybills");
    };
    actions.exportSheet = [this] {
        launch(exportShipmentsSheet(this, container(), selectedShipments()), "Exporting the selected shipments");
    };
    // One redistributable shipment is enough to offer this, yet the dialog receives the whole
    // selection, including rows that do not qualify.
    if (canRedistributeReturns(role_) && std::any_of(selected.begin(), selected.end(), &isRedistributable))
        actions.redistribute = [this] { launch(redistributeSelected(), "Redistributing the selected returns"); };
    setBulkDialogs(actions);
    bulkBar_->setContent(
        shipmentBulkActionsBar(int(selected.size()), totalCod, defaultCopies_, BusinessTerms::isSeller(), actions));
}

// Builds a new table surface at each call, since its inputs are fixed when it is created. The
// settlement watch calls this alone, to refresh the rows without touching the other regions.
void ShipmentManagementScreen::rebuildSurface() {
    const ShipmentTableState& state = tableState();
    ShipmentsSurface::Inputs inputs;
    if (state.page) inputs.shipments = state.page->rows;
    inputs.canManage = roles_.staff;
    inputs.canDiscount = roles_.manager;
    inputs.selectable = roles_.selection;
    inputs.selectedIds = QSet<QString>(selectedIds_.begin(), selectedIds_.end());
    inputs.handlers.toggleSelection = [this](const Shipment& shipment) { toggleShipmentSelection(shipment); };
    inputs.handlers.details = [this](const Shipment& shipment) { openDetails(shipment); };
    inputs.handlers.print = [this](const Shipment& shipment) {
        launch(printShipmentWaybill(this, container(), shipment), "Printing a waybill");
    };
    // The dialogs are set whatever the role; canManage and canDiscount above tell the surface what
    // the role may do.
    setRowDialogs(inputs.handlers);
    inputs.settlementStates = settlementStates_;
    inputs.settlementLoading = settlementLoading_;
    // True only if nothing is filtered: a total of 0 under a status filter is an empty result, not
    // a first run.
    inputs.firstRun = state.page && state.page->total == 0 && state.query.signature() == ShipmentQuery{}.signature();
    if (roles_.manager || roles_.merchant) {
        inputs.onCreateShipment = [this] { read(routerProvider)->push(createShipmentRoute()); };
        inputs.onBulkUpload = [this] { read(routerProvider)->push(bulkUploadRoute()); };
    }
    inputs.sellerMode = BusinessTerms::isSeller();
    // The quick view takes room beside the table, so the rows are fitted to the remaining width
    // and the open one is marked.
    if (quickViewShown()) {
        inputs.highlightedId = quickViewId_;
        inputs.fitToWidth = true;
    }
    // The old surface's width has to be read before surface_ is replaced below; the new one has
    // not been laid out yet.
    if (surface_) inputs.width = surface_->laidOutWidth();
    // A row's own press may be what rebuilds it: the region lets the old rows go later.
    surface_ = withKey(new ShipmentsSurface(std::move(inputs)), u"shipments-surface"_s);
    surfaceRegion_->setContent(surface_);
}

void ShipmentManagementScreen::rebuildFooter() {
    const ShipmentTableState& state = tableState();
    ShipmentPaginationFooter::Page page;
    if (state.page) {
        page.total = int(state.page->total);
        page.shown = int(state.page->rows.size());
        page.hasMore = state.page->hasMore;
    }
    // The page index counts from 0, so index 2 with 50 rows a page gives an offset of 100, the
    // number of rows before this page.
    page.offset = state.paging.currentPageIndex * state.query.clampedPageSize();
    page.hasPrevious = state.paging.currentPageIndex > 0;
    page.loading = state.isLoading;
    // The two paging callbacks hold a reference to the controller, so it must live as long as the
    // footer.
    auto& table = read(shipmentTableControllerProvider.notifier());
    footer_->setContent(withKey(new ShipmentPaginationFooter(
                                    page, [&table] { table.prevPage(); }, [&table] { table.nextPage(); }),
                                u"shipments-footer"_s));
}

// Returns copies in row order, so a dialog can keep them while the table reloads. An id whose row
// is no longer on the page is skipped, which means that bulk actions reach visible rows only.
QList<Shipment> ShipmentManagementScreen::selectedShipments() const {
    QList<Shipment> selected;
    if (const auto& page = tableState().page)
        for (const Shipment& shipment : page->rows)
            if (selectedIds_.contains(shipment.id)) selected << shipment;
    return selected;
}

void ShipmentManagementScreen::toggleShipmentSelection(const Shipment& shipment) {
    // removeOne tells whether the id was there: if so the press deselects, otherwise the id is
    // added.
    if (!selectedIds_.removeOne(shipment.id)) selectedIds_ << shipment.id;
    showState();
}

// Selects the whole page unless it is already selected in full, in which case it deselects it.
// With b selected among a, b and c, the first press selects all three and the second none.
void ShipmentManagementScreen::toggleAllVisible() {
    const auto& page = tableState().page;
    if (!page || page->rows.isEmpty()) return;
    const bool all = std::all_of(page->rows.begin(), page->rows.end(),
                                 [this](const Shipment& s) { return selectedIds_.contains(s.id); });
    for (const Shipment& shipment : page->rows) {
        // Removing the id first keeps it from being listed twice when the row was already
        // selected.
        selectedIds_.removeAll(shipment.id);
        if (!all) selectedIds_ << shipment.id;
    }
    showState();
}

void ShipmentManagementScreen::clearSelection() {
    selectedIds_.clear();
    showState();
}

// A wide window shows the shipment beside the table, a narrow one opens its full page. Pressing
// the row already on show changes nothing and reads nothing again.
void ShipmentManagementScreen::openDetails(const Shipment& shipment) {
    if (!windowWideForQuickView()) return openFullDetails(shipment.id);
    if (quickViewId_ == shipment.id) return;
    container().invalidate(shipmentDetailTimelineProvider(shipment.id));  // the panel shows fresh events
    quickViewId_ = shipment.id;
    showState();
}

void ShipmentManagementScreen::openFullDetails(const QString& shipmentId) {
    read(routerProvider)->push(shipmentDetailsRoute(shipmentId));
}

// The window's width decides, not the page's beside the sidebar.
bool ShipmentManagementScreen::windowWideForQuickView() const { return window()->width() >= quickViewFromWidth; }

// Closing the panel is what clears quickViewId_; narrowing the window only hides it, so the same
// shipment returns once the window is wide enough again.
bool ShipmentManagementScreen::quickViewShown() const {
    return quickViewId_ && tableState().page && windowWideForQuickView();
}

// Crossing the width limit redraws everything, as the table's fit and highlight change along with
// the panel. Any other resize only adjusts the panel's width, which spares a rebuild at each step
// of a drag.
void ShipmentManagementScreen::resizeEvent(QResizeEvent* event) {
    ConsumerView::resizeEvent(event);
    if (quickViewShown() != quickViewWasShown_) return showState();
    if (quickView_) quickView_->setFixedWidth(ShipmentQuickViewPanel::widthFor(width()));
}

// Replaces the panel at each redraw. The pointer is reset together with the region, so resizeEvent
// does not reach a panel that has been removed.
void ShipmentManagementScreen::rebuildQuickView() {
    quickViewRegion_->clear();
    quickView_ = nullptr;
    // Remembered so that resizeEvent can tell whether the panel should appear or vanish since the
    // last draw.
    quickViewWasShown_ = quickViewShown();
    quickViewRegion_->setVisible(quickViewWasShown_);
    if (!quickViewWasShown_) return;
    // Copied because the close handler resets quickViewId_, while openFullPage still needs the id
    // it was built with.
    const QString id = *quickViewId_;
    ShipmentQuickViewPanel::Inputs inputs;
    inputs.shipmentId = id;
    // After paging or filtering, the open shipment may not be among the rows. The panel then gets
    // its id without a row, and no settlement state, as those are watched only for the rows on the
    // page.
    for (const Shipment& row : tableState().page->rows)
        if (row.id == id) inputs.row = row;
    inputs.merchantView = roles_.merchant;
    inputs.canManage = roles_.staff;
    inputs.canDiscount = roles_.manager;
    inputs.handlers.print = [this](const Shipment& shipment) {
        launch(printShipmentWaybill(this, container(), shipment), "Printing a waybill");
    };
    setRowDialogs(inputs.handlers);
    if (inputs.row) {
        inputs.settlementState = settlementStates_.contains(id) ? std::optional(settlementStates_.value(id))
                                                                : std::nullopt;
        inputs.settlementLoading = settlementLoading_;
    }
    // Resetting the id before the redraw removes the panel and also gives the table back its
    // highlight-free, full-width layout.
    inputs.close = [this] {
        quickViewId_.reset();
        showState();
    };
    inputs.openFullPage = [this, id] { openFullDetails(id); };
    quickView_ = new ShipmentQuickViewPanel(std::move(inputs));
    quickView_->setFixedWidth(ShipmentQuickViewPanel::widthFor(width()));
    quickViewRegion_->setContent(quickView_);
}

}  // namespace tarvo
