#pragma once

#include "features/dashboard/data/models/attention_items.h"

#include <QtCore/QString>

namespace tarvo {

// What one decision card (or folded row) shows of its attention item, in the language it was made for.
struct DecisionCardData {
    AttentionItem item;
    QString title;
    QString actionLabel;
    QString icon;        // a Material icon name
    QString countRoute;  // what a tap on the count opens

    // Only the unassigned shipments and the returns open another page from their count than from their card.
    bool hasSeparateCountRoute() const { return countRoute != item.route; }
};

// The card of an item. Its count opens the item's route when that already is the shipment list, else the
// shipment list of the kind's drill query when it has one, else the route itself.
DecisionCardData decisionCardFor(const AttentionItem& item, bool isEn, const QDateTime& now);

// The toggle's label for the folded decisions: "Show 1 more alert", "عرض تنبيهين آخرين", ...
QString moreAlertsLabel(qsizetype hidden, bool isEn);

}  // namespace tarvo
