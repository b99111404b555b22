#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

struct Zone;

// A merchant of the pricing sidebar, read once from its profiles row so a keystroke of the search only
// compares texts. Missing texts count as empty.
struct PricingMerchant {
    QString id;
    QString fullName;
    QString storeName;
    bool hasStoreName = false;
    QString phone;
    QString fullNameLower;
    QString storeNameLower;

    static PricingMerchant fromJson(const Json& row);
    // "store_name" when the row has one (an empty one counts), else "full_name".
    QString displayName() const { return hasStoreName ? storeName : fullName; }

    friend bool operator==(const PricingMerchant&, const PricingMerchant&) = default;
};

// The merchants whose lower-cased full or store name, or whose phone, contains the search text lower-cased
// (not trimmed); all of them for an empty search.
QList<PricingMerchant> filterPricingMerchants(const QList<PricingMerchant>& merchants, const QString& search);

// The rules whose "is_active" is not the boolean false.
QList<Json> activePricingRules(const QList<Json>& rules);

// The key of a row in the pending edits: the zone id in decimal, or "default" for the rule of all zones.
QString pricingZoneKey(std::optional<qint64> zoneId);
// The key of a stored rule: its "zone_id" as an integer in decimal, "default" when it has none, and the
// text of any other value (which names no row).
QString pricingRuleKey(const Json& rule);

// The edited rules of one merchant, by zone key, in the order their keys were first edited. Each entry
// is a full rule with "zone_id", "merchant_id", the edited values and "_dirty" true.
class PricingEdits {
public:
    const Json* entry(const QString& key) const;
    // Replaces the key's entry; a key keeps the place of its first edit.
    void put(const QString& key, Json entry);
    // Whether the key has an entry marked "_dirty".
    bool isMarked(const QString& key) const;
    const QStringList& keys() const { return order_; }
    bool isEmpty() const { return order_.isEmpty(); }
    qsizetype size() const { return order_.size(); }
    void clear();
    // The entries of `sent` that this one still holds unchanged are dropped: what a save has stored.
    void dropStored(const PricingEdits& sent);

    friend bool operator==(const PricingEdits&, const PricingEdits&) = default;

private:
    QStringList order_;
    QHash<QString, Json> entries_;
};

// The rule a row shows: its pending entry, else the first loaded rule of its key; none when neither.
std::optional<Json> pricingRuleFor(const QList<Json>& rules, const PricingEdits& edits, const QString& key);

// Records one edited value of a row: a copy of the rule the row shows (or an empty one) with "zone_id",
// "merchant_id", the field (a number or null) and "_dirty" set.
void updatePricingField(PricingEdits& edits, const QList<Json>& rules, std::optional<qint64> zoneId,
                        const QString& merchantId, const char* key, std::optional<double> value);

// The POST /api/v1/pricing/rules body of one entry for the merchant: the values read leniently with
// their defaults ("base_cost_override" null when unreadable, an included weight of 1 unless above 0,
// zeros elsewhere), "service_type" null, the discount kept, "is_active" true, "starts_at" `now` as local
// ISO 8601 without a zone, and "company_id" only when given and not empty.
Json pricingRuleBody(const Json& entry, const QString& merchantId, const std::optional<QString>& companyId,
                     const QDateTime& now);
// The bodies of the marked entries, in the order of their keys.
QList<Json> pricingSaveBodies(const PricingEdits& edits, const QString& merchantId,
                              const std::optional<QString>& companyId, const QDateTime& now);

// One row of the pricing table: a zone, or the default rule (no zone, base 0).
struct PricingRow {
    std::optional<qint64> zoneId;
    QString zoneName;  // empty for the default row, which the table names itself
    double baseCost = 0;

    QString key() const { return pricingZoneKey(zoneId); }
    friend bool operator==(const PricingRow&, const PricingRow&) = default;
};
// The default row, then one per zone in the list's order.
QList<PricingRow> pricingRows(const QList<Zone>& zones);

// The eight edited columns, in the table's order.
inline constexpr const char* pricingFieldKeys[] = {"base_cost_override", "min_shipping_cost", "included_weight_kg",
                                                   "extra_kg_cost",      "cod_fee_fixed",     "cod_fee_percent",
                                                   "return_fee",         "remote_area_fee"};
// The text a cell shows for its rule: the value's text form, else "1" for the included weight and empty
// for the other fields.
QString pricingCellText(const std::optional<Json>& rule, const char* key);

// The six values of the uniform pricing dialog; none where its field was empty or no number.
struct UniformPrices {
    std::optional<double> baseCostOverride;
    std::optional<double> returnFee;
    std::optional<double> extraKgCost;
    std::optional<double> codFeeFixed;
    std::optional<double> codFeePercent;
    std::optional<double> minShippingCost;
};
// A dialog field's text, trimmed: an integer, else a decimal number (ASCII digits), else none.
std::optional<double> readUniformField(const QString& text);
// Every zone of the list in its order, then the default rule, gets the six values in its pending entry;
// its other keys keep the row's current values.
void applyUniformPricing(PricingEdits& edits, const QList<Json>& rules, const QList<Zone>& zones,
                         const QString& merchantId, const UniformPrices& prices);

// Copies another merchant's active rules into the pending edits, in their order: each under its own key
// (a later rule for a key replacing an earlier one), for the merchant, with the "id" of the rule that
// key shows now (null when none) and "_dirty" true. Keys the source has no rule for keep their entries.
// Gives the number of rules copied.
int copyPricingRules(PricingEdits& edits, const QList<Json>& rules, const QList<Json>& sourceRules,
                     const QString& merchantId);

}  // namespace tarvo
