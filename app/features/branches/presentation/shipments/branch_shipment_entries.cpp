/*
 * Shows one branch shipment either as a table row or as a card, both built from the same item and
 * the same set of actions. branchShipmentMenu makes the options menu for both and decides from the
 * courier and the manage right which actions it offers. The widgets read the item once, in their
 * constructors, so a changed shipment needs a new row or card. User choices leave through the
 * action callbacks; nothing here changes the shipment itself.
 */
#include "features/branches/presentation/shipments/branch_shipment_entries.h"

#include "core/localization/app_currency_build_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_menu_action.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/shipment_status_badge.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/shipments/branch_shipment_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/text_binding.h"

namespace tarvo {

namespace {

// Fixed widths keep the columns of separate rows in line, since each row is a widget with its own
// layout. The customer column has no width here and takes what remains.
constexpr int trackingColumn = 140;
constexpr int amountColumn = 90;
constexpr int statusColumn = 160;
constexpr int courierColumn = 110;

QString shipmentMoney(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

// Hands the widget back so that a width can be set in the middle of a nested layout expression.
QWidget* shipmentColumn(QWidget* widget, int width) {
    widget->setFixedWidth(width);
    return widget;
}

}  // namespace

// Viewing is always offered. With the manage right one more entry follows: assign when there is no
// courier, unassign when there is one, never both. `shown` is passed on to those two callbacks as
// a plain pointer, so it must live as long as the menu; the row and the card pass themselves and
// hold the menu inside.
AppActionCluster* branchShipmentMenu(const BranchShipmentItem& shipment, bool canManage,
                                     const BranchShipmentActions& actions, QWidget* shown) {
    // The callbacks copy the item and the actions, because the references passed in may be gone by
    // the time an entry is chosen.
    QList<AppMenuAction> entries{
        {.label = u"عرض تفاصيل الشحنة"_s, .onSelected = [actions, shipment] { actions.view(shipment); }}};
    if (canManage && !shipment.hasCourier())
        entries.append(AppMenuAction{.label = u"إسناد إلى مندوب"_s,
                                     .onSelected = [actions, shipment, shown] { actions.assign(shipment, shown); }});
    if (canManage && shipment.hasCourier())
        entries.append(AppMenuAction{.label = u"إلغاء إسناد المندوب"_s,
                                     .onSelected = [actions, shipment, shown] { actions.unassign(shipment, shown); },
                                     .destructive = true});
    return withKey(new AppActionCluster(nullptr, {}, entries, u"خيارات الشحنة"_s), u"branch-shipment-menu"_s);
}

BranchShipmentRow::BranchShipmentRow(const BranchShipmentItem& shipment, bool canManage,
                                     const BranchShipmentActions& actions, QWidget* parent)
    : QWidget(parent) {
    // The id makes the row's name its own, while the names of the parts inside are the same in
    // each row.
    setObjectName(u"branch-shipment-row-"_s + shipment.id);
    // The normal colour is kept when either a name or a courier is known; only a shipment with
    // neither gets the subdued one. The colour is fetched inside the style function, so it is not
    // fixed when the row is built.
    auto* courier = styledText(u"branch-shipment-courier"_s, shipmentCourierCell(shipment), [shipment] {
        return shipment.courierName || shipment.hasCourier() ? AppType::body()
                                                             : AppType::body().withColor(AppColors::textSubOn());
    });
    // The parts stand in reading order: tracking number and creation time, customer and place,
    // amount, status, courier, menu. A shipment created on 5 March at 14:07 shows 03/05 14:07. The
    // stretch beside the badge fills the rest of the status column, so the badge is not pulled to
    // its full width.
    Row{shipmentColumn(
            Column{styledText(u"branch-shipment-tracking"_s, shipment.trackingNumber, [] { return AppType::label(); }),
                   styledText(u"branch-shipment-created"_s, shipment.createdAt.toString(u"MM/dd HH:mm"_s),
                              [] { return AppType::caption(); })}
                .spacing(AppSpace::s2)
                .build(),
            trackingColumn),
        Flex{1, Column{styledText(u"branch-shipment-customer"_s, shipment.customerName, [] { return AppType::body(); }),
                       styledText(u"branch-shipment-place"_s, shipment.city + u" · "_s + shipment.customerPhone,
                                  [] { return AppType::caption(); })}
                    .spacing(AppSpace::s2)},
        shipmentColumn(styledText(u"branch-shipment-amount"_s, shipmentMoney(shipment.amountToCollect),
                                  [] { return AppType::body(); }),
                       amountColumn),
        shipmentColumn(Row{new ShipmentStatusBadge(shipment.status, true), Stretch{}}.build(), statusColumn),
        shipmentColumn(courier, courierColumn),
        branchShipmentMenu(shipment, canManage, actions, this)}
        .spacing(AppSpace::s12)
        .padding(QMargins(AppSpace::s12, AppSpace::s10, AppSpace::s12, AppSpace::s10))
        .attachTo(this);
}

// The base starts without a child because the menu needs `this`; the content is built in the body
// and set at the end.
BranchShipmentCard::BranchShipmentCard(const BranchShipmentItem& shipment, bool canManage,
                                       const BranchShipmentActions& actions, QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"branch-shipment-card-"_s + shipment.id);
    // Lines are collected in a list because the phone and the menu may be left out, and a skipped
    // line then leaves no empty space.
    std::vector<LayoutItem> lines;
    lines.emplace_back(Row{Flex{1, styledText(u"branch-shipment-tracking"_s, shipment.trackingNumber,
                                              [] { return AppType::cardTitle(); })},
                           new ShipmentStatusBadge(shipment.status, true)}
                           .spacing(AppSpace::s8));
    lines.emplace_back(styledText(
        u"branch-shipment-customer"_s, shipmentCustomerLine(shipment), [] { return AppType::body(); }, 2));
    if (!shipment.customerPhone.isEmpty())
        lines.emplace_back(styledText(u"branch-shipment-phone"_s, u"الهاتف: "_s + shipment.customerPhone,
                                      [] { return AppType::secondary(); }));
    // An amount of zero or less shows no collect text. The stretch is added in every case, so the
    // courier chip stays at the far end even with no amount before it.
    std::vector<LayoutItem> moneyLine;
    // The label starts empty and the binding writes it. The amount is copied and formatted inside
    // the bound function, so the text can be made again without the shipment.
    if (shipment.amountToCollect > 0)
        moneyLine.emplace_back(bindText(
            styledText(u"branch-shipment-amount"_s, QString(), [] { return AppType::label(); }), &ThemedText::setText,
            [amount = shipment.amountToCollect] { return shipmentCollectLine(shipmentMoney(amount)); }));
    moneyLine.emplace_back(Stretch{});
    if (shipment.hasCourier())
        moneyLine.emplace_back(
            toneChip(u"branch-shipment-courier"_s, shipmentCourierTag(shipment), AppPalette::sky600));
    lines.emplace_back(Row{std::move(moneyLine)}.spacing(AppSpace::s8));
    // Without the manage right the card has no menu at all, unlike the row, whose menu then still
    // offers the details.
    if (canManage) {
        lines.emplace_back(new ThemeDivider);
        lines.emplace_back(Row{Stretch{}, branchShipmentMenu(shipment, canManage, actions, this)});
    }
    setChild(Column{std::move(lines)}.spacing(AppSpace::s6).build());
    setContentPadding(QMargins(AppSpace::s14, AppSpace::s12, AppSpace::s14, AppSpace::s12));
}

}  // namespace tarvo
