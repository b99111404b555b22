/*
 * Lays out one shipment as a card for a narrow list, entirely in the constructor: head row,
 * badges, consignee, settlement and amounts are built as separate pieces and then stacked in one
 * column inside a section card. The card has no way to update itself, so a changed shipment,
 * selection or settlement needs a new card. User input leaves through the handlers, for the
 * checkbox directly and for the other actions through ShipmentRowActionsView.
 */
#include "features/shipment_management/presentation/list/shipment_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/list/shipment_badges.h"
#include "features/shipment_management/presentation/list/shipment_row_actions.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>

namespace tarvo {

namespace {

// The caption is bound in both languages, while the amount is formatted once, when the box is
// built.
QWidget* shipmentMoneyMini(const QString& ar, const QString& en, double amount, const QString& key) {
    auto* box = new QWidget;
    auto* label = bindText(new QLabel, ar, en);
    auto* value = plainLabel(AppCurrencyBuildContext().formatMoney(amount), key);
    QFont bold = value->font();
    bold.setWeight(QFont::ExtraBold);
    value->setFont(bold);
    Column{label, value}.spacing(AppSpace::s2).attachTo(box);
    return box;
}

}  // namespace

ShipmentCard::ShipmentCard(const Shipment& shipment, const Look& look, const ShipmentRowActionPlan& actions,
                           const ShipmentRowHandlers& handlers, QWidget* parent)
    : View(parent) {
    std::vector<LayoutItem> head;
    if (look.selectable) {
        auto* check = withKey(new QCheckBox, u"shipment-card-check"_s);
        // The state is set before the signal is connected; the other way round, building a
        // selected card would call the handler as if the user had ticked it.
        check->setChecked(look.selected);
        check->setAccessibleName(shipment.trackingNumber);
        if (handlers.toggleSelection)
            connect(check, &QCheckBox::toggled, this,
                    [toggle = handlers.toggleSelection, shipment] { toggle(shipment); });
        head.push_back(check);
    }
    auto* tracking = plainLabel(shipment.trackingNumber, u"shipment-card-tracking"_s);
    QFont trackingFont = AppType::cardTitle().toFont();
    trackingFont.setPixelSize(16);
    trackingFont.setWeight(QFont::ExtraBold);
    tracking->setFont(trackingFont);
    head.push_back(Flex{1, tracking});

    std::vector<LayoutItem> badges{new ShipmentStatusBadge(shipment.status)};
    // The transit badge is null for a shipment that is not on its way to a hub, and a null must
    // not reach the Wrap.
    if (QWidget* transit = shipmentInTransitBadge(shipment)) badges.push_back(transit);
    badges.push_back(new ShipmentRowActionsView(shipment, actions, handlers));

    auto* name = plainLabel(shipment.customerName, u"shipment-card-consignee"_s);
    QFont nameFont = name->font();
    nameFont.setWeight(QFont::Bold);
    name->setFont(nameFont);
    auto* place = plainLabel(shipment.customerCity + u" - "_s + shipment.customerPhone, u"shipment-card-place"_s);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);

    auto* content = new QWidget;
    Column{Row{std::move(head)}.spacing(AppSpace::s8),
           Wrap{std::move(badges)}.spacing(AppSpace::s8),
           name,
           place,
           Row{merchantSettlementBadge(shipment, look.settlement, look.settlementLoading), Stretch{}},
           divider,
           Row{Flex{1, shipmentMoneyMini(u"مبلغ التحصيل عند الاستلام"_s, u"Cash on Delivery (COD)"_s,
                                         shipment.amountToCollect, u"shipment-card-cod"_s)},
               Flex{1, shipmentMoneyMini(u"رسوم الشحن"_s, u"Shipping Fee"_s, shipment.shippingCost,
                                         u"shipment-card-shipping"_s)}}
               .spacing(AppSpace::s12)}
        .spacing(AppSpace::s8)
        .attachTo(content);
    // The highlight is carried by the section card's key alone; nothing else in the constructor
    // reads it.
    Column{withKey(new AppSectionCard(content), look.highlighted ? u"shipment-card-highlighted"_s : u"shipment-card"_s)}
        .attachTo(this);
}

}  // namespace tarvo
