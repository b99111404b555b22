/*
 * Draws one order as a row that opens, with the customer, subtitle and status in its header and
 * the details in its body. setOrder fills the fixed widgets, hides the shipment when there is none
 * and has drawLines build the item rows anew, as their number differs between orders. The open
 * state is handed in at binding and reported back with the order's id, so the owner can restore it
 * when the card shows another order.
 */
#include "features/fulfillment/presentation/screens/merchant/merchant_order_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/page_frame/expandable_row.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

MerchantOrderCard::MerchantOrderCard(std::function<void(const QString&, bool)> onToggled, QWidget* parent)
    : View(parent),
      customer_(fulfillmentLine(u"merchant-order-customer"_s, &fulfillmentBoldStyle)),
      subtitle_(fulfillmentLine(u"merchant-order-subtitle"_s, &fulfillmentSecondaryStyle)),
      status_(withKey(new AppStatusChip, u"merchant-order-status"_s)),
      phone_(fulfillmentLine(u"merchant-order-phone"_s, &fulfillmentSecondaryStyle)),
      address_(fulfillmentLine(u"merchant-order-address"_s, &fulfillmentSecondaryStyle, 3)),
      createdAt_(fulfillmentLine(u"merchant-order-created"_s, &fulfillmentSecondaryStyle)),
      shipmentGap_(new QWidget),
      shipment_(fulfillmentLine(u"merchant-order-shipment"_s, &fulfillmentSecondaryStyle)),
      linesTitle_(fulfillmentLine(u"merchant-order-lines-title"_s, &fulfillmentBoldStyle, 1)),
      lines_(withKey(new RebuiltRegion, u"merchant-order-lines"_s)) {
    status_->setDense(true);
    shipmentGap_->setFixedHeight(AppSpace::s4);  // with the column's own 4, the 8 above the shipment
    // Bound once to both languages, which is why setOrder does not touch this title.
    bindText(linesTitle_, u"المنتجات المطلوبة:"_s, u"Requested products:"_s);
    auto* header = Row{Flex{1, Column{customer_, subtitle_}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, status_}}
                       .spacing(AppSpace::s8)
                       .build();
    auto* body = Column{phone_, address_, createdAt_, shipmentGap_, shipment_, new ThemeDivider, linesTitle_, lines_}
                     .spacing(AppSpace::s4)
                     .build();
    row_ = new ExpandableRow(u"merchant-order-row"_s, header, body);
    // The id is read from order_ at the time of the toggle, so after a new binding the report
    // names the order now shown. An empty callback is allowed and skipped.
    row_->setOnToggled([this, onToggled = std::move(onToggled)](bool expanded) {
        if (onToggled) onToggled(order_.id, expanded);
    });
    auto* frame = new CardFrame;
    Column{row_}.padding(AppSpace::s12).attachTo(frame);
    Column{frame}.attachTo(this);
}

bool MerchantOrderCard::isExpanded() const { return row_->isExpanded(); }

// Fills every part that depends on the order, including the optional ones, since the card may
// still show another order's values.
void MerchantOrderCard::setOrder(const FulfillmentOrder& order, bool expanded) {
    order_ = order;
    setObjectName(u"merchant-order-"_s + order.id);
    customer_->setText(order.customerName);
    const FulfillmentChip chip = orderStatusChip(order.status);
    status_->setLabel(chip.label);
    status_->setKind(chip.kind);
    phone_->setText(fulfillmentOrderPhoneText(order.customerPhone));
    address_->setText(fulfillmentOrderAddressText(order.customerAddress));
    createdAt_->setText(inboundRequestedOnText(order.createdAt));
    // The id is read only when present; otherwise the text is cleared, and the line and the gap
    // above it are collapsed together.
    shipment_->setText(order.shipmentId ? fulfillmentOrderShipmentText(*order.shipmentId) : QString());
    collapseWhenEmpty(shipmentGap_, !order.shipmentId);
    collapseWhenEmpty(shipment_, !order.shipmentId);
    // order_ already holds the new order here, so a toggle reported from this point on carries the
    // right id.
    row_->setExpanded(expanded);
    // Asked for at each binding and not kept, so a later binding picks up a changed currency
    // label.
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    subtitle_->setText(fulfillmentOrderSubtitle(order_.city, order_.amountToCollect, currency));
    lines_->setContent(drawLines());
    // Joined from the texts on display as customer · subtitle · status, so it has to come after
    // they are set.
    const QString name = customer_->text() + u" · "_s + subtitle_->text() + u" · "_s + status_->label();
    setAccessibleName(name);
    // The header bar is looked up by object name and gets the same words as the card; if no such
    // child is found, just the card carries them.
    if (auto* bar = row_->findChild<QWidget*>(u"merchant-order-row-header"_s)) bar->setAccessibleName(name);
}

// Binds the same order again with the row's present state, so a change of language does not close
// an open card. The parameter is then order_ itself and must not be read after a change to that
// member.
void MerchantOrderCard::retranslateUi() { setOrder(order_, row_->isExpanded()); }

// Makes new widgets at each call and hands them to the caller, which gives them to the lines
// region. An order without an item list gives null, while an empty list gives a column with no
// rows.
QWidget* MerchantOrderCard::drawLines() const {
    if (!order_.items) return nullptr;
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    std::vector<LayoutItem> rows;
    int line = 0;
    for (const FulfillmentOrderItem& item : *order_.items) {
        // Line numbers start at 0 for each order and keep the keys apart: two items give
        // quantity-0 and price-0, then quantity-1 and price-1.
        auto* quantity = fulfillmentLine(u"merchant-order-line-quantity-%1"_s.arg(line), &fulfillmentSecondaryStyle, 1);
        quantity->setText(fulfillmentOrderQuantityText(item.quantity));
        auto* price = fulfillmentLine(u"merchant-order-line-price-%1"_s.arg(line), &fulfillmentSecondaryStyle, 1);
        // This is the item's own price, not multiplied by the quantity: 3 units at 50 show 50, not
        // 150.
        price->setText(fulfillmentPriceText(item.price, currency));
        rows.emplace_back(Row{Flex{1, quantity}, price}.spacing(AppSpace::s8));
        ++line;
    }
    return Column{std::move(rows)}.spacing(AppSpace::s4).build();
}

}  // namespace tarvo
