/*
 * Shows one page of shipments as a table, as a list of cards or as an empty panel. The constructor
 * lays out at once when the page is empty or a width is given; otherwise the first resize does.
 * Both go through layOutFor, which gets a column plan from planFor and rebuilds when that plan
 * differs from the one shown: a plan leads to buildTable, no plan to buildCards. The inputs stay
 * as constructed, so after that the width alone decides the layout.
 */
#include "features/shipment_management/presentation/list/shipments_surface.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "features/shipment_management/presentation/list/merchant_settlement_visual.h"
#include "features/shipment_management/presentation/list/shipment_card.h"
#include "features/shipment_management/presentation/list/shipment_table_model.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/lazy_list.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QTableView>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int surfaceEmptyHeight = 360;  // room for the empty panel's artwork and texts

}  // namespace

ShipmentsSurface::ShipmentsSurface(Inputs inputs, QWidget* parent) : View(parent), inputs_(std::move(inputs)) {
    main_ = static_cast<QBoxLayout*>(Column{}.attachTo(this));
    // The empty panel depends on no width, so it is final here and resizeEvent leaves it alone.
    if (showsEmpty()) {
        main_->addWidget(buildEmpty());
        laidOut_ = true;
    } else if (inputs_.width > 0) {
        // With a width of 0 nothing is built yet, and the first resize event brings the real
        // width.
        layOutFor(inputs_.width);
    }
}

// Measuring comes in as a function because it reads the texts of the whole page, which is needed
// just for fitToWidth. Without it the width alone decides: 859 gives no plan and so cards, 860
// gives the full plan.
std::optional<ShipmentTablePlan> ShipmentsSurface::planFor(int width, bool fitToWidth, bool sellerMode,
                                                           const std::function<ShipmentColumnWidths()>& measure) {
    std::optional<ShipmentTablePlan> plan;
    if (fitToWidth)
        plan = measure().fit(width);
    else if (width >= tableFromWidth)
        plan = ShipmentTablePlan::full();
    // Settlement is taken out after the plan is chosen and the fit is not run again; a missing
    // plan stays missing, so cards stay cards.
    if (plan && sellerMode) plan = plan->withoutSettlement();
    return plan;
}

// The settlement column is measured by its badge labels, which depend on the settlement states and
// the loading flag, so they are worked out here first. A shipment without an entry in
// settlementStates is labelled from a default-constructed state.
ShipmentColumnWidths ShipmentsSurface::measure() const {
    QStringList labels;
    for (const Shipment& shipment : inputs_.shipments)
        labels << MerchantSettlementVisual::of(shipment, inputs_.settlementStates.value(shipment.id),
                                               inputs_.settlementLoading)
                      .label;
    return ShipmentColumnWidths::measure(inputs_.shipments, labels, inputs_.canManage, inputs_.canDiscount,
                                         inputs_.selectable);
}

void ShipmentsSurface::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    // An empty page must not reach layOutFor, which would swap the panel for a table or card list
    // without rows.
    if (!showsEmpty()) layOutFor(event->size().width());
}

void ShipmentsSurface::layOutFor(int width) {
    const std::optional<ShipmentTablePlan> plan =
        planFor(width, inputs_.fitToWidth, inputs_.sellerMode, [this] { return measure(); });
    // Recorded before the early return, so laidOutWidth() is current even when the table or cards
    // are kept.
    laidOutWidth_ = width;
    // laidOut_ is needed beside the comparison because an empty plan_ means both "nothing built"
    // and "cards". Without it a first layout that ends in cards would equal the initial plan_ and
    // build nothing.
    if (laidOut_ && plan == plan_) {
        // The same plan keeps its table: rebuilt, a table as tall as a long page would go and come back with
        // the page's scrollbar, whose width it changes.
        if (table_) table_->setMinTableWidth(minTableWidthFor(width));
        return;
    }
    emptyLayout(main_);
    // The table leaves with the emptied layout, so its pointer is cleared here; buildTable sets it
    // again, while after buildCards table() stays null.
    table_ = nullptr;
    plan_ = plan;
    laidOut_ = true;
    main_->addWidget(plan ? buildTable(*plan, width) : buildCards());
}

// A fitted table takes the width it was planned for, less the inset. The other kind does not go
// below scrolledTableMinWidth: a width of 1000 gives max(996, 1120) = 1120 and scrolls, 1200 gives
// 1196.
int ShipmentsSurface::minTableWidthFor(int width) const {
    return inputs_.fitToWidth ? width - tableInset : std::max(width - tableInset, scrolledTableMinWidth);
}

QWidget* ShipmentsSurface::buildEmpty() const {
    auto* empty = withKey(new AppEmptyView({}, glyphIcon(AppGlyph::inbox)), u"shipments-empty"_s);
    if (inputs_.firstRun) {
        empty->setTitle(trText(u"مفيش شحنات لسه"_s, u"No shipments yet"_s));
        empty->setMessage(trText(u"ابدأ بإنشاء أول شحنة أو برفع ملف Excel لعدة شحنات مرة واحدة."_s,
                                 u"Create your first shipment or upload an Excel file for many at once."_s));
    } else {
        empty->setMessage(trText(u"مفيش شحنات بالفلاتر دي"_s, u"No shipments match the current filters"_s));
    }
    // A button needs both the first run and its callback, as an empty std::function tests false;
    // the row can therefore hold none, one or two.
    std::vector<LayoutItem> buttons;
    if (inputs_.firstRun && inputs_.onCreateShipment)
        buttons.push_back(withKey(new AppButton(trText(u"إنشاء أول شحنة"_s, u"Create first shipment"_s),
                                                inputs_.onCreateShipment, AppButtonVariant::primary),
                                  u"shipments-empty-create"_s));
    if (inputs_.firstRun && inputs_.onBulkUpload)
        buttons.push_back(withKey(new AppButton(trText(u"رفع ملف Excel"_s, u"Upload Excel"_s), inputs_.onBulkUpload,
                                                AppButtonVariant::secondary),
                                  u"shipments-empty-upload"_s));
    auto* content = new QWidget;
    content->setMinimumHeight(surfaceEmptyHeight);
    Column{Flex{1, empty}, Center{Row{std::move(buttons)}.spacing(AppSpace::s8)}}
        .spacing(AppSpace::s12)
        .attachTo(content);
    return new AppSectionCard(content);
}

// The action plan is the same for the whole page, so it is made once and copied into the row
// binder. The list uses the member cards_ and the binder captures this, so both need the surface
// alive while cards are bound.
QWidget* ShipmentsSurface::buildCards() {
    const ShipmentRowActionPlan actions = ShipmentRowActionPlan::of(inputs_.canManage, inputs_.canDiscount, false);
    cards_.setItems(inputs_.shipments);
    auto* list = withKey(new LazyList, u"shipments-cards"_s);
    list->setSpacing(AppSpace::s12);
    list->setModel(&cards_);
    // A card's badges and actions are made for its shipment, so a row makes its card when it is bound.
    list->setRows<RebuiltRegion>([] { return new RebuiltRegion; },
                                 [this, actions](RebuiltRegion& row, int index) {
                                     const Shipment& shipment = cards_.at(index);
                                     ShipmentCard::Look look;
                                     look.selectable = inputs_.selectable;
                                     look.selected = inputs_.selectedIds.contains(shipment.id);
                                     // An empty highlightedId equals no id, so without one no card
                                     // is highlighted.
                                     look.highlighted = inputs_.highlightedId == shipment.id;
                                     // In seller mode the badge reads from the status alone.
                                     if (!inputs_.sellerMode) {
                                         look.settlement = inputs_.settlementStates.value(shipment.id);
                                         // value() yields a default state for an unknown id; the
                                         // reset turns that back into "no state", so the card does
                                         // not take the default for a real one.
                                         if (!inputs_.settlementStates.contains(shipment.id)) look.settlement.reset();
                                         look.settlementLoading = inputs_.settlementLoading;
                                     }
                                     row.setContent(new ShipmentCard(shipment, look, actions, inputs_.handlers));
                                 });
    return list;
}

QWidget* ShipmentsSurface::buildTable(const ShipmentTablePlan& plan, int width) {
    ShipmentTableModel::Rows rows{inputs_.shipments, plan, inputs_.settlementStates, inputs_.settlementLoading,
                                  inputs_.highlightedId};
    auto* holder = new QWidget;
    // The holder owns the model, and the table joins the same holder below, so the two are deleted
    // together.
    auto* model = new ShipmentTableModel(std::move(rows), holder);
    PremiumDataTable::Options options;
    options.showCheckboxColumn = inputs_.selectable;
    // The table holds copies: a replaced table is deleted only after the surface that built it.
    options.isRowSelected = [shipments = inputs_.shipments, selected = inputs_.selectedIds](int row) {
        return row >= 0 && row < shipments.size() && selected.contains(shipments[row].id);
    };
    options.onRowSelectionToggled = [shipments = inputs_.shipments, toggle = inputs_.handlers.toggleSelection](int row,
                                                                                                             bool) {
        if (row >= 0 && row < shipments.size() && toggle) toggle(shipments[row]);
    };
    options.emptyMessage = trText(u"مفيش شحنات بالفلاتر دي"_s, u"No shipments match the current filters"_s);
    options.minTableWidth = minTableWidthFor(width);
    options.showDensityToggle = true;
    // The row's buttons and menu always fit; the other columns share the rest.
    const int actionsAt = model->columnOf(ShipmentColumn::actions);
    // Compact actions count only when the user may manage or discount. The same value sets the
    // column's width and the row's action plan; if they differed, the buttons would not match the
    // space kept for them.
    const bool compact = plan.compactActions && (inputs_.canManage || inputs_.canDiscount);
    options.columnWidths.insert(actionsAt,
                                ShipmentColumnWidths::actionsWidth(inputs_.canManage, inputs_.canDiscount, compact));
    // A plan without a waybill column gives a negative index, and then no column is sized by its
    // content.
    if (const int waybillAt = model->columnOf(ShipmentColumn::waybill); waybillAt >= 0)
        options.contentWidthColumns.insert(waybillAt);
    table_ = withKey(new PremiumDataTable(model, options), u"shipments-table"_s);

    const ShipmentRowActionPlan actions = ShipmentRowActionPlan::of(inputs_.canManage, inputs_.canDiscount, compact);
    // The handlers and shipments are captured by value here too, so making a row's buttons does
    // not touch the surface.
    table_->setRowWidgets(actionsAt,
                          [shipments = inputs_.shipments, handlers = inputs_.handlers, actions](int row) -> QWidget* {
                              if (row < 0 || row >= shipments.size()) return nullptr;
                              return new ShipmentRowActionsView(shipments[row], actions, handlers);
                          });
    QTableView* view = table_->tableView();
    // The checkbox column sits at 0 in the view and pushes the model's columns one to the right:
    // an actions column at 7 in the model is clicked as 8. The options above take the model's
    // index, the click handler below the view's.
    const int actionsColumn = actionsAt + (inputs_.selectable ? 1 : 0);
    if (inputs_.selectable) {
        // A click elsewhere in a row toggles its selection; the actions column is left out so that
        // a click beside its buttons does not select the row. With this as context the connection
        // ends with the surface, so reading inputs_ directly is fine here, unlike in the table's
        // own callbacks.
        connect(view, &QTableView::clicked, this, [this, actionsColumn](const QModelIndex& index) {
            if (index.column() == 0 || index.column() == actionsColumn) return;  // the checkbox toggles itself
            if (index.row() < inputs_.shipments.size() && inputs_.handlers.toggleSelection)
                inputs_.handlers.toggleSelection(inputs_.shipments[index.row()]);
        });
    }
    Column{table_}.attachTo(holder);
    return holder;
}

}  // namespace tarvo
