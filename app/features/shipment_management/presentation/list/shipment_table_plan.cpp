/*
 * Chooses how much of the shipment table fits a given width. Column widths are first measured from
 * the page's texts and headers, then each plan in a fixed sequence is priced with those widths,
 * and the first one that fits wins. Text measuring is passed in as a function, so the arithmetic
 * does not depend on a particular font engine. Measurements hold only for the shipments, language
 * and rights they were taken with.
 */
#include "features/shipment_management/presentation/list/shipment_table_plan.h"

#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_type.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QSet>
#include <QtGui/QFontMetrics>
#include <algorithm>

namespace tarvo {

namespace {

constexpr int tablePlanColumnGap = 24;
constexpr int tablePlanCheckboxShare = 46;  // the checkbox column with its margin
constexpr int tablePlanEdgeShare = 14;      // the margin alone
constexpr int tablePlanFrame = 14 + 8;
// These paddings are added to measured text for what surrounds it in the cell; the transit one
// counts only when some row has a hub.
constexpr int tablePlanStatusPadding = 28;
constexpr int tablePlanTransitPadding = 40;
constexpr int tablePlanSettlementPadding = 43;
constexpr int tablePlanMinCompactActions = 96;

TextStyle planStyle(TextStyle style, qreal size, std::optional<int> weight = std::nullopt) {
    style.fontSize = size;
    if (weight) style.fontWeight = weight;
    return style;
}

// Passing the texts through a set measures each distinct one once, which pays off for repeated
// cities and statuses. An empty list or only empty texts gives 0, leaving the header to set the
// column's width.
int widestOf(const QStringList& texts, const TextStyle& style, const ShipmentColumnWidths::TextWidth& width) {
    int widest = 0;
    for (const QString& text : QSet<QString>(texts.begin(), texts.end()))
        widest = std::max(widest, text.isEmpty() ? 0 : width(text, style));
    return widest;
}

}  // namespace

ShipmentTablePlan ShipmentTablePlan::withoutSettlement() const {
    // Works on a copy because the plans in narrowing() are shared constants.
    ShipmentTablePlan copy = *this;
    copy.showSettlement = false;
    return copy;
}

// Runs from the richest plan to the barest, each differing from the one before in a single flag:
// four are switched off in turn, then two are switched on. The values are positional, so
// reordering the struct's fields would silently change every plan.
const std::array<ShipmentTablePlan, 7>& ShipmentTablePlan::narrowing() {
    static const std::array<ShipmentTablePlan, 7> plans{{
        {true, true, true, true, false, false},
        {true, true, true, false, false, false},
        {true, true, false, false, false, false},
        {true, false, false, false, false, false},
        {false, false, false, false, false, false},
        {false, false, false, false, true, false},
        {false, false, false, false, true, true},
    }};
    return plans;
}

int ShipmentColumnWidths::fontTextWidth(const QString& text, const TextStyle& style) {
    return QFontMetrics(style.toFont()).horizontalAdvance(text);
}

ShipmentColumnWidths ShipmentColumnWidths::measure(const QList<Shipment>& shipments,
                                                   const QStringList& settlementLabels, bool canManage,
                                                   bool canDiscount, bool selectable, const TextWidth& textWidth) {
    const TextStyle header = planStyle(AppType::label(), 13, 700);
    const TextStyle cell = planStyle(AppType::table(), 13);
    const auto headerWidth = [&](const QString& ar, const QString& en) { return textWidth(trText(ar, en), header); };
    QStringList tracking, cities, statuses, transits, cods, shippings, dates;
    for (const Shipment& shipment : shipments) {
        tracking << shipment.trackingNumber;
        cities << shipment.customerCity;
        statuses << ShipmentStatusLabel::forStatus(shipment.status);
        // Hub texts are gathered apart from the status labels because they are measured in a
        // lighter weight.
        if (shipment.inTransitToHubId)
            transits << trText(u"فرع #"_s, u"Hub #"_s) + QString::number(*shipment.inTransitToHubId);
        cods << QString::number(shipment.amountToCollect, 'f', 2);
        shippings << QString::number(shipment.shippingCost, 'f', 2);
        dates << shipment.createdAt.toLocalTime().toString(u"yyyy/MM/dd"_s);
    }
    ShipmentColumnWidths widths;
    widths.selectable = selectable;
    widths.waybill =
        std::max(headerWidth(u"البوليصة"_s, u"Waybill"_s), widestOf(tracking, planStyle(cell, 13, 800), textWidth));
    // Customer names are not measured, so one long name cannot push other columns out of the
    // table; the column takes its minimum or its header, whichever is wider.
    widths.consignee = std::max(minConsignee, headerWidth(u"العميل"_s, u"Consignee"_s));
    widths.waybillConsignee =
        std::max({minConsignee, widths.waybill, headerWidth(u"البوليصة / العميل"_s, u"Waybill / Consignee"_s)});
    widths.city = std::max(headerWidth(u"المدينة"_s, u"City"_s), widestOf(cities, cell, textWidth));
    // Adds the widest label to the widest hub text even if they belong to different rows, so the
    // result covers any pairing. With a 60 px label and a 45 px hub text it is 28 + 60 + 40 + 45 =
    // 173; without hubs it is 88.
    int status = tablePlanStatusPadding + widestOf(statuses, planStyle(cell, 11, 800), textWidth);
    if (!transits.isEmpty())
        status += tablePlanTransitPadding + widestOf(transits, planStyle(cell, 11, 700), textWidth);
    widths.status = std::max(status, headerWidth(u"الحالة"_s, u"Status"_s));
    widths.cod = std::max(headerWidth(u"التحصيل"_s, u"COD"_s), widestOf(cods, cell, textWidth));
    widths.shipping = std::max(headerWidth(u"الشحن"_s, u"Shipping"_s), widestOf(shippings, cell, textWidth));
    widths.date = std::max(headerWidth(u"التاريخ"_s, u"Date"_s), widestOf(dates, cell, textWidth));
    widths.settlement =
        std::max(headerWidth(u"تسوية التاجر"_s, u"Merchant Settlement"_s),
                 tablePlanSettlementPadding + widestOf(settlementLabels, planStyle(cell, 12, 800), textWidth));
    widths.actions = actionsWidth(canManage, canDiscount, false, textWidth);
    widths.compactActions = actionsWidth(canManage, canDiscount, true, textWidth);
    return widths;
}

int ShipmentColumnWidths::actionsWidth(bool canManage, bool canDiscount, bool compact, const TextWidth& textWidth) {
    const int header = textWidth(trText(u"إجراءات"_s, u"Actions"_s), planStyle(AppType::label(), 13, 700));
    // Mirrors the roomy case of ShipmentRowActionPlan::of: details and print, then status for
    // managers, then the menu button if either right is held. That makes 2 buttons without rights,
    // 3 with the discount alone and 4 with canManage. Change both together.
    const int buttons = 2 + (canManage ? 1 : 0) + (canManage || canDiscount ? 1 : 0);
    return std::max(compact ? tablePlanMinCompactActions : actionButton * buttons, header);
}

// Sums the plan's columns, the gaps between them and the fixed edges. With merged identity 160,
// status 100, COD 60 and compact actions 96, the columns give 416, three gaps 72 and the edges 14
// + 22, so 524 in all; a selectable table swaps the 14 for 46 and needs 556.
int ShipmentColumnWidths::tableWidth(const ShipmentTablePlan& plan) const {
    QList<int> columns;
    if (plan.mergeIdentity) {
        columns << waybillConsignee;
    } else {
        // Only the full plan asks for the roomier consignee column; narrower plans fall back to
        // the measured width before more is given up.
        columns << waybill << (plan == ShipmentTablePlan::full() ? std::max(consignee, fullConsignee) : consignee);
    }
    if (plan.showCity) columns << city;
    columns << status << cod;
    if (plan.showShipping) columns << shipping;
    if (plan.showDate) columns << date;
    if (plan.showSettlement) columns << settlement;
    columns << (plan.compactActions ? compactActions : actions);
    int total = (selectable ? tablePlanCheckboxShare : tablePlanEdgeShare) + tablePlanFrame;
    for (int column : columns) total += column;
    return total + tablePlanColumnGap * int(columns.size() - 1);
}

// An exact match counts as fitting. No value means that even the barest plan is too wide, and the
// caller has to show the shipments in another way.
std::optional<ShipmentTablePlan> ShipmentColumnWidths::fit(int available) const {
    for (const ShipmentTablePlan& plan : ShipmentTablePlan::narrowing())
        if (tableWidth(plan) <= available) return plan;
    return std::nullopt;
}

}  // namespace tarvo
