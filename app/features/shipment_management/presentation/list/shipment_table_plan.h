#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <array>
#include <functional>
#include <optional>

namespace tarvo {

struct Shipment;
struct TextStyle;

// Which columns the shipment table shows; narrower lists drop them one by one.
struct ShipmentTablePlan {
    bool showCity = true;
    bool showDate = true;
    bool showShipping = true;
    bool showSettlement = true;
    bool compactActions = false;
    bool mergeIdentity = false;  // waybill and consignee in one column

    static constexpr ShipmentTablePlan full() { return {}; }
    ShipmentTablePlan withoutSettlement() const;
    // The plans from the widest to the narrowest: settlement, shipping, date and city go in turn, then the
    // actions become compact, then waybill and consignee merge.
    static const std::array<ShipmentTablePlan, 7>& narrowing();

    friend bool operator==(const ShipmentTablePlan&, const ShipmentTablePlan&) = default;
};

// The widths, in logical pixels, the columns of one page need.
struct ShipmentColumnWidths {
    static constexpr int minConsignee = 130;
    static constexpr int fullConsignee = 190;
    static constexpr int actionButton = 48;  // one row action's share of its column

    bool selectable = false;
    int waybill = 0;
    int consignee = 0;
    int waybillConsignee = 0;
    int city = 0;
    int status = 0;
    int cod = 0;
    int shipping = 0;
    int date = 0;
    int settlement = 0;
    int actions = 0;
    int compactActions = 0;

    // One line of text in a style, in logical pixels.
    using TextWidth = std::function<int(const QString& text, const TextStyle& style)>;
    static int fontTextWidth(const QString& text, const TextStyle& style);

    // What the headers and the page's values need; `settlementLabels` are the labels of the page's badges.
    static ShipmentColumnWidths measure(const QList<Shipment>& shipments, const QStringList& settlementLabels,
                                        bool canManage, bool canDiscount, bool selectable,
                                        const TextWidth& textWidth = fontTextWidth);

    // The actions column alone, which reads no row.
    static int actionsWidth(bool canManage, bool canDiscount, bool compact, const TextWidth& textWidth = fontTextWidth);

    // The width a table with the plan's columns needs, gaps and margins included.
    int tableWidth(const ShipmentTablePlan& plan) const;
    // The widest plan whose table fits the width; none when even the narrowest does not (cards then).
    std::optional<ShipmentTablePlan> fit(int available) const;
};

}  // namespace tarvo
