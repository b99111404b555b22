#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Zone;

// A price per tier key, in the order the prices were put in.
struct TierPrice {
    QString tierKey;
    double price = 0;

    friend bool operator==(const TierPrice&, const TierPrice&) = default;
};
using TierPrices = QList<TierPrice>;

// The zone that stands for an Arabic governorate: the first whose trimmed name is the Arabic name
// exactly, or, lower-cased, the governorate's English name. Arabic is compared without any folding.
std::optional<Zone> zoneForGovernorate(const QString& governorate, const QList<Zone>& zones);

// The tiers the company already prices: per tier, the first governorate with an active zone costing more
// than 0. A company with no priced zone at all starts with the preselected tiers at their market price;
// one whose priced zones match no tier starts with none.
TierPrices initialTierPrices(const QList<Zone>& zones);

// The bulk zone rows for the priced tiers, in table order: every governorate of a priced tier at that
// price, as {"id", "base_cost", "is_active": true} for one that has a zone, else {"name", "base_cost"}.
QList<Json> zoneRowsFor(const TierPrices& prices, const QList<Zone>& zones);

}  // namespace tarvo
