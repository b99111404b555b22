/*
 * Shows store orders as table rows whose cells are widgets, or a placeholder when there are none.
 * The model holds the order list; the constructor registers a builder for each column, which looks
 * its order up by row number when called. setOrders is the way in for data: it replaces the rows,
 * picks the table or the placeholder and renews the count. Shipment buttons are made by actionCell
 * and remembered in delegates_, so that setBusy can switch those still standing without rebuilding
 * rows.
 */
#include "features/ecommerce/presentation/widgets/store_orders_section.h"

#include "core/theme/app_theme_data.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/ecommerce/presentation/ecommerce_texts.h"
#include "features/ecommerce/presentation/widgets/ecommerce_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QStackedWidget>
#include <algorithm>

namespace tarvo {

namespace {

// The numbers start at 0 and must keep the order of the Cell list in the constructor: widths and
// cell builders are attached by number, headings by position.
enum OrderColumn { orderColumn, customerColumn, addressColumn, totalColumn, itemsColumn, statusColumn, actionColumn };
constexpr int orderCellWidth = 160;
constexpr int addressCellWidth = 240;
constexpr int itemsCellWidth = 190;
constexpr int statusCellWidth = 140;
constexpr int actionCellWidth = 130;
// The widths handed to the table sum to 160 + 160 + 240 + 190 + 140 + 130 = 1020. Before any
// spacing, that leaves 240 of this minimum to the total column, the one given no width.
constexpr int ordersTableMinWidth = 1260;

// Absent and empty text both become a dash, so the line in the cell is not left blank.
QString orDash(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? *text : u"-"_s;
}

// Phone first, then email, then a dash: an empty phone with an email present shows the email.
QString orderContactText(const EcommerceOrder& order) {
    if (order.customerPhone && !order.customerPhone->isEmpty()) return *order.customerPhone;
    return orDash(order.customerEmail);
}

// Counts the entries of the list, so an entry adds one whatever it holds.
QString orderItemsCountText(const EcommerceOrder& order) {
    return QString::number(order.items.size()) + trText(u" صنف"_s, u" items"_s);
}

// A bold first line over a smaller one in the secondary colour, each cut with an ellipsis.
QWidget* twoLineCell(const QString& first, const QString& second, int width) {
    auto* top = new ThemedText(u"order-cell-first"_s, [] {
        TextStyle style = AppType::table();
        style.fontWeight = 700;
        return style;
    });
    top->setText(first);
    auto* bottom = new ThemedText(u"order-cell-second"_s, [] { return ecommerceFactStyle(); });
    bottom->setText(second);
    auto* cell = Column{top, bottom}.spacing(AppSpace::s2).build();
    // This is a maximum, so short text may keep the cell narrower; the stretch beside it takes the
    // rest of the column.
    cell->setMaximumWidth(width);
    return Row{Align{Qt::AlignVCenter, cell}, Stretch{}}.build();
}

}  // namespace

EcommerceOrdersSection::EcommerceOrdersSection(std::function<void(const EcommerceOrder&)> onDelegate, QWidget* parent)
    : View(parent), onDelegate_(std::move(onDelegate)), shown_(new QStackedWidget) {
    setObjectName(u"ecommerce-orders"_s);
    using Cell = RecordTableModel<EcommerceOrder>::Column;
    // The texts stand beside the cells' widgets for what reads the table without them.
    model_ = new RecordTableModel<EcommerceOrder>(
        {Cell{bilingual(u"الطلب"_s, u"Order"_s), {}}, Cell{bilingual(u"العميل"_s, u"Customer"_s), {}},
         Cell{bilingual(u"العنوان"_s, u"Address"_s), {}}, Cell{bilingual(u"التحصيل"_s, u"To collect"_s), {}},
         Cell{bilingual(u"الأصناف"_s, u"Items"_s), {}}, Cell{bilingual(u"الحالة"_s, u"Status"_s), {}},
         Cell{bilingual(u"إجراء"_s, u"Action"_s), {}}},
        this);
    PremiumDataTable::Options options;
    options.columnWidths = {{orderColumn, orderCellWidth},   {customerColumn, orderCellWidth},
                            {addressColumn, addressCellWidth}, {itemsColumn, itemsCellWidth},
                            {statusColumn, statusCellWidth},   {actionColumn, actionCellWidth}};
    options.minTableWidth = ordersTableMinWidth;
    table_ = withKey(new PremiumDataTable(model_, options), u"ecommerce-orders-table"_s);
    table_->setRowWidgets(orderColumn, [this](int row) {
        // The row is looked up when the cell is built, and the reference is used within this call
        // alone. A function that lives longer must copy what it needs, as the status and action
        // cells do.
        const EcommerceOrder& order = model_->rows().at(row);
        return twoLineCell(order.externalOrderName, orderProviderLabel(order.provider), orderCellWidth);
    });
    table_->setRowWidgets(customerColumn, [this](int row) {
        const EcommerceOrder& order = model_->rows().at(row);
        return twoLineCell(orDash(order.customerName), orderContactText(order), orderCellWidth);
    });
    table_->setRowWidgets(addressColumn, [this](int row) {
        const EcommerceOrder& order = model_->rows().at(row);
        return twoLineCell(orDash(order.shippingCity), orDash(order.shippingAddress), addressCellWidth);
    });
    table_->setRowWidgets(totalColumn, [this](int row) {
        const EcommerceOrder& order = model_->rows().at(row);
        auto* total = new ThemedText(u"order-total"_s, [] {
            TextStyle style = AppType::table();
            style.fontWeight = 700;
            return style;
        });
        total->setText(orderTotalText(order.totalAmount, order.currency));
        return Row{Align{Qt::AlignVCenter, total}, Stretch{}}.build();
    });
    table_->setRowWidgets(itemsColumn, [this](int row) {
        const EcommerceOrder& order = model_->rows().at(row);
        return twoLineCell(orderItemsCountText(order), orderItemsLabel(order.items), itemsCellWidth);
    });
    table_->setRowWidgets(statusColumn, [this](int row) {
        const bool made = model_->rows().at(row).hasShipment();
        auto* chip = ecommerceMetricChip(
            u"order-status"_s, made ? trText(u"اتعملها شحنة"_s, u"Made into a shipment"_s) : trText(u"جديد"_s, u"New"_s),
            [made] { return made ? AppPalette::emerald500 : themeInForce().scheme.primary; });
        return Row{Align{Qt::AlignVCenter, chip}, Stretch{}}.build();
    });
    table_->setRowWidgets(actionColumn, [this](int row) { return actionCell(row); });

    ready_ = ecommerceMetricChip(u"ecommerce-orders-ready"_s, QString(), [] { return themeInForce().scheme.primary; });
    auto* empty = withKey(new AppEmptyView(QString(), materialIcon(u"shopping_bag"_s, [] { return AppColors::textSubOn(); })),
                          u"ecommerce-orders-empty"_s);
    bindText(empty, &AppEmptyView::setTitle, u"لسه مفيش طلبات من المتاجر"_s, u"No orders from the stores yet"_s);
    // The order of these two calls fixes the indexes setOrders uses: 0 for the table, 1 for the
    // placeholder.
    shown_->addWidget(table_);
    shown_->addWidget(empty);
    auto* card = withKey(new AppSectionCard(shown_), u"ecommerce-orders-card"_s);
    bindText(card, &AppSectionCard::setTitle, u"طلبات المتاجر"_s, u"Store orders"_s);
    card->setTrailing(ready_);
    Column{card}.attachTo(this);
    // Comes last because it uses the model, the stack and the chip made above. It starts the
    // section on the placeholder with a count of 0.
    setOrders({});
}

QWidget* EcommerceOrdersSection::actionCell(int row) {
    // A copy, because the click handler outlives this call and the model's rows may have been
    // replaced by the time of the click.
    const EcommerceOrder order = model_->rows().at(row);
    auto* delegate = withKey(new AppButton(trText(u"شحنة"_s, u"Shipment"_s), [this, order] { onDelegate_(order); },
                                           AppButtonVariant::primary),
                             u"order-delegate-"_s + order.id);
    delegate->setCompact(true);
    // After the compact size, which sets the variant's look again.
    delegate->setLook([] { return tonalButtonLook(); });
    delegate->setIcon(materialIcon(u"local_shipping"_s, [] { return themeInForce().scheme.onSecondaryContainer; }));
    delegate->setToolTip(orderShipmentTooltip(order));
    delegate->setAccessibleDescription(delegate->toolTip());
    // Kept beside the button so that the end of a busy spell does not enable it for an order that
    // cannot become a shipment: with busy_ false and offered false it stays disabled.
    const bool offered = order.canCreateShipment();
    delegate->setEnabled(!busy_ && offered);
    // Rows leave and come back as the page scrolls; only the buttons standing now follow the busy state.
    delegates_.removeIf([](const auto& made) { return made.button.isNull(); });
    delegates_.append({delegate, offered});
    return Row{Align{Qt::AlignVCenter, delegate}, Stretch{}}.build();
}

// Looks at the shipment alone: five orders of which two have one give 3, even if one of those
// three cannot be shipped.
qsizetype EcommerceOrdersSection::readyCount() const {
    const QList<EcommerceOrder>& orders = model_->rows();
    return std::count_if(orders.begin(), orders.end(), [](const EcommerceOrder& o) { return !o.hasShipment(); });
}

void EcommerceOrdersSection::setOrders(QList<EcommerceOrder> orders) {
    model_->setRows(std::move(orders));
    // Asks the model, as orders has been moved from.
    shown_->setCurrentIndex(model_->rows().isEmpty() ? 1 : 0);
    showReadyCount();
}

void EcommerceOrdersSection::showReadyCount() {
    ready_->setLabel(QString::number(readyCount()) + trText(u" جاهز"_s, u" ready"_s));
}

void EcommerceOrdersSection::setBusy(bool busy) {
    if (busy == busy_) return;
    // Stored as well as applied, so that cells built later in the busy spell start with their
    // button disabled.
    busy_ = busy;
    for (const MadeButton& made : delegates_)
        if (made.button) made.button->setEnabled(!busy_ && made.offered);
}

// Cell texts are chosen with trText while a cell is built, so relabelling the headings would not
// reach them. The same rows are set again to have the cells built anew; the orders and their count
// stay as they were.
void EcommerceOrdersSection::retranslateUi() {
    showReadyCount();
    model_->relabel();
    model_->setRows(model_->rows());
}

}  // namespace tarvo
