#pragma once

#include "core/utils/json.h"
#include "features/company_setup/data/models/tier_prices.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

struct CompanySiteSettings;

// What each question step sends, worked out from what the step shows. A field that does not read
// fails with FormatError carrying the step's own message; nothing is sent then.

// The chosen colour when it differs from the site's, and the trimmed phone (null when cleared) when it
// differs from the site's (an absent one counts as empty). An empty object means nothing changed.
Json brandChanges(const std::optional<QString>& chosenColour, const QString& phoneField,
                  const CompanySiteSettings& site);

// The chosen tiers' prices in the order they were chosen; a price that is not a number of 0 or more
// fails.
TierPrices chosenTierPrices(const QStringList& chosenTiers, const QHash<QString, QString>& priceFields);

// The commission (null when the field is empty; a number of 0 or more otherwise), whether to apply it to
// the current couriers (only with a number and couriers), and the attempts.
Json courierChanges(const QString& commissionField, bool applyToCurrent, int attempts, qint64 courierCount);

// Each given flag at its value; a flag without one is on, except line-haul sacks which is off. With
// completion, also "complete_setup".
Json flagChanges(const QStringList& flagKeys, const QHash<QString, bool>& flags, bool complete);
bool flagShown(const QString& flagKey, const QHash<QString, bool>& flags);

// The carriers to create: the chosen names in their order, then the trimmed other name, each once,
// without the names that already exist (trimmed).
QStringList carriersToCreate(const QStringList& chosen, const QString& otherField, const QStringList& existing);

// A price as the fields show it: no decimals when whole, else exactly two (55, 62.50).
QString setupPriceText(double price);

}  // namespace tarvo
