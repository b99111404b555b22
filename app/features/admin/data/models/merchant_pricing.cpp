/*
 * Combines a merchant's stored pricing rules with the edits not yet saved, and builds the bodies
 * that save them. Rules and edits meet under a zone key, which is the zone id as text or "default"
 * for the rule without a zone. pricingRuleFor prefers an edit to the stored rule, so successive
 * field changes build on each other in one complete entry marked "_dirty". pricingSaveBodies turns
 * the marked entries into request bodies, and dropStored removes the edits that have not changed
 * since they were sent.
 */
#include "features/admin/data/models/merchant_pricing.h"

#include "core/utils/finite_number.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/admin/data/models/price_numbers.h"
#include "features/shipment/data/models/zone.h"

#include <cmath>

namespace tarvo {

namespace {

const QString defaultZoneKey = u"default"_s;

QString textOf(const Json& row, const char* key) { return anyTextField(presentField(row, key)).value_or(QString()); }

// A rule's zone as an integer: a JSON integer, a whole real or an integer text.
std::optional<qint64> integerZone(const Json& value) {
    if (value.is_number_integer()) return value.get<qint64>();
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // A whole real such as 3.0 is taken as 3, while 3.5 is no zone id. NaN fails the
        // comparison and gives none as well.
        if (std::trunc(number) == number) return truncateToInteger(number);
        return std::nullopt;
    }
    if (value.is_string()) return parseInteger(value.get<QString>().trimmed());
    return std::nullopt;
}

Json numberOr(const Json& entry, const char* key, double fallback) {
    const std::optional<double> value = readPriceValue(presentField(entry, key));
    return priceJson(value.value_or(fallback));
}

}  // namespace

PricingMerchant PricingMerchant::fromJson(const Json& row) {
    PricingMerchant merchant;
    merchant.id = textOf(row, "id");
    merchant.fullName = textOf(row, "full_name");
    const std::optional<QString> store = anyTextField(presentField(row, "store_name"));
    // Remembers whether the store name was there at all, since storeName is empty both for a
    // missing name and for an empty one.
    merchant.hasStoreName = store.has_value();
    merchant.storeName = store.value_or(QString());
    merchant.phone = textOf(row, "phone");
    // The lower-case copies are made once here, so that filterPricingMerchants need not convert
    // every name for each search. Code that changes a name later has to update its copy too.
    merchant.fullNameLower = merchant.fullName.toLower();
    merchant.storeNameLower = merchant.storeName.toLower();
    return merchant;
}

QList<PricingMerchant> filterPricingMerchants(const QList<PricingMerchant>& merchants, const QString& search) {
    if (search.isEmpty()) return merchants;
    const QString lower = search.toLower();
    QList<PricingMerchant> found;
    for (const PricingMerchant& merchant : merchants) {
        // Names are compared without regard to case, the phone with the search as typed. The
        // search is not trimmed, so a trailing space has to match too.
        if (merchant.fullNameLower.contains(lower) || merchant.storeNameLower.contains(lower) ||
            merchant.phone.contains(search))
            found << merchant;
    }
    return found;
}

QList<Json> activePricingRules(const QList<Json>& rules) {
    QList<Json> active;
    for (const Json& rule : rules)
        if (!isJsonFalse(presentField(rule, "is_active"))) active << rule;
    return active;
}

QString pricingZoneKey(std::optional<qint64> zoneId) { return zoneId ? QString::number(*zoneId) : defaultZoneKey; }

// Must give the same key as pricingZoneKey for the same zone, or edits would not find their rule:
// 3, 3.0 and "3" all become "3".
QString pricingRuleKey(const Json& rule) {
    const Json* zone = presentField(rule, "zone_id");
    if (!zone) return defaultZoneKey;
    if (const std::optional<qint64> id = integerZone(*zone)) return QString::number(*id);
    // The prefix keeps an unreadable zone away from the ordinary keys: the text "default" becomes
    // "zone:default" and is not mistaken for the rule without a zone.
    return u"zone:"_s + anyTextField(zone).value_or(QString());
}

// The pointer refers into entries_, so it must not be used after put, dropStored or clear.
const Json* PricingEdits::entry(const QString& key) const {
    const auto found = entries_.constFind(key);
    return found == entries_.cend() ? nullptr : &found.value();
}

void PricingEdits::put(const QString& key, Json entry) {
    // A key keeps the place of its first edit when its entry is replaced, and pricingSaveBodies
    // follows that order.
    if (!entries_.contains(key)) order_ << key;
    entries_.insert(key, std::move(entry));
}

bool PricingEdits::isMarked(const QString& key) const {
    const Json* found = entry(key);
    return found && isJsonTrue(presentField(*found, "_dirty"));
}

void PricingEdits::clear() {
    order_.clear();
    entries_.clear();
}

// `sent` is the state of the edits when the save began. An entry changed in the meantime differs
// from it and stays for the next save, as does one added since; only identical entries go.
void PricingEdits::dropStored(const PricingEdits& sent) {
    QStringList kept;
    for (const QString& key : std::as_const(order_)) {
        const Json* before = sent.entry(key);
        if (before && *before == entries_.value(key))
            entries_.remove(key);
        else
            kept << key;
    }
    order_ = kept;
}

std::optional<Json> pricingRuleFor(const QList<Json>& rules, const PricingEdits& edits, const QString& key) {
    // The pending entry replaces the stored rule as a whole; fields are not merged, which is why
    // updatePricingField starts from a full copy. Among stored rules with the same key, the first
    // wins.
    if (const Json* pending = edits.entry(key)) return *pending;
    for (const Json& rule : rules)
        if (pricingRuleKey(rule) == key) return rule;
    return std::nullopt;
}

void updatePricingField(PricingEdits& edits, const QList<Json>& rules, std::optional<qint64> zoneId,
                        const QString& merchantId, const char* key, std::optional<double> value) {
    const QString zoneKey = pricingZoneKey(zoneId);
    Json entry = pricingRuleFor(rules, edits, zoneKey).value_or(Json::object());
    // Setting fields by key needs an object, so a rule of another JSON kind starts again as an
    // empty one.
    if (!entry.is_object()) entry = Json::object();
    entry["zone_id"] = jsonOrNull(zoneId);
    entry["merchant_id"] = merchantId;
    // A cleared field is stored as null, which reads as absent later. In the saved body a cleared
    // "base_cost_override" is then null, a cleared "return_fee" 0.
    entry[key] = value ? priceJson(*value) : Json(nullptr);
    entry["_dirty"] = true;
    edits.put(zoneKey, std::move(entry));
}

Json pricingRuleBody(const Json& entry, const QString& merchantId, const std::optional<QString>& companyId,
                     const QDateTime& now) {
    // The body is built key by key, not copied from the entry, so "_dirty", "id" and other fields
    // of the row are not sent.
    Json body = Json::object();
    body["merchant_id"] = merchantId;
    // The zone is sent as an integer where it reads as one, so "7" goes out as 7. A value that
    // does not is passed on unchanged.
    const Json* zone = presentField(entry, "zone_id");
    if (!zone)
        body["zone_id"] = nullptr;
    else if (const std::optional<qint64> id = integerZone(*zone))
        body["zone_id"] = *id;
    else
        body["zone_id"] = *zone;
    body["service_type"] = nullptr;
    const std::optional<double> base = readPriceValue(presentField(entry, "base_cost_override"));
    body["base_cost_override"] = base ? priceJson(*base) : Json(nullptr);
    body["min_shipping_cost"] = numberOr(entry, "min_shipping_cost", 0);
    const std::optional<double> weight = readPriceValue(presentField(entry, "included_weight_kg"));
    // The included weight is never sent as 0 or less: a missing, zero or negative one becomes 1,
    // while 2.5 stays 2.5.
    body["included_weight_kg"] = priceJson(weight && *weight > 0 ? *weight : 1);
    for (const char* key : {"extra_kg_cost", "cod_fee_fixed", "cod_fee_percent", "return_fee", "remote_area_fee"})
        body[key] = numberOr(entry, key, 0);
    body["discount_type"] = textOf(entry, "discount_type") == u"percent"_s ? u"percent"_s : u"fixed"_s;
    body["discount_value"] = numberOr(entry, "discount_value", 0);
    body["is_remote_area"] = isJsonTrue(presentField(entry, "is_remote_area"));
    // The active flag and the start time do not come from the entry: a saved rule is active and
    // starts at `now`, even if it was copied from an inactive one.
    body["is_active"] = true;
    body["starts_at"] = localIsoDateTime(now);
    if (companyId && !companyId->isEmpty()) body["company_id"] = *companyId;
    return body;
}

QList<Json> pricingSaveBodies(const PricingEdits& edits, const QString& merchantId,
                              const std::optional<QString>& companyId, const QDateTime& now) {
    QList<Json> bodies;
    // isMarked is true only for an entry that exists, so the pointer from entry can be
    // dereferenced here.
    for (const QString& key : edits.keys())
        if (edits.isMarked(key)) bodies << pricingRuleBody(*edits.entry(key), merchantId, companyId, now);
    return bodies;
}

QList<PricingRow> pricingRows(const QList<Zone>& zones) {
    // The list opens with a default-built row, so it has one row even when there are no zones.
    QList<PricingRow> rows{PricingRow{}};
    for (const Zone& zone : zones) rows << PricingRow{zone.id, zone.name, zone.baseCost};
    return rows;
}

QString pricingCellText(const std::optional<Json>& rule, const char* key) {
    // An absent weight is shown as 1, matching what pricingRuleBody sends for it; other absent
    // fields are shown empty.
    const QString fallback = qstrcmp(key, "included_weight_kg") == 0 ? u"1"_s : QString();
    return rule ? priceFieldText(*rule, key, fallback) : fallback;
}

std::optional<double> readUniformField(const QString& text) {
    const QString trimmed = text.trimmed();
    // isDigit accepts the decimal digits of every script, so this refuses a text containing, for
    // example, Arabic-Indic digits before either parser sees it.
    for (const QChar c : trimmed)
        if (c.isDigit() && (c < u'0' || c > u'9')) return std::nullopt;
    // A whole number is read first: "12" gives 12 here, while "12.5" goes on to readPriceField.
    if (const std::optional<qint64> whole = parseInteger(trimmed)) return static_cast<double>(*whole);
    return readPriceField(trimmed);
}

void applyUniformPricing(PricingEdits& edits, const QList<Json>& rules, const QList<Zone>& zones,
                         const QString& merchantId, const UniformPrices& prices) {
    const std::pair<const char*, std::optional<double>> values[] = {
        {"base_cost_override", prices.baseCostOverride}, {"return_fee", prices.returnFee},
        {"extra_kg_cost", prices.extraKgCost},           {"cod_fee_fixed", prices.codFeeFixed},
        {"cod_fee_percent", prices.codFeePercent},       {"min_shipping_cost", prices.minShippingCost}};
    QList<std::optional<qint64>> zoneIds;
    for (const Zone& zone : zones) zoneIds << zone.id;
    // The rule without a zone is included as well, so three zones give four entries.
    zoneIds << std::nullopt;
    for (const std::optional<qint64>& zoneId : zoneIds)
        for (const auto& [key, value] : values) updatePricingField(edits, rules, zoneId, merchantId, key, value);
}

int copyPricingRules(PricingEdits& edits, const QList<Json>& rules, const QList<Json>& sourceRules,
                     const QString& merchantId) {
    int copied = 0;
    for (const Json& source : sourceRules) {
        if (!source.is_object()) continue;
        const QString key = pricingRuleKey(source);
        const std::optional<Json> shown = pricingRuleFor(rules, edits, key);
        // The source rule is taken over whole, so it also replaces a pending edit for the same
        // zone.
        Json entry = source;
        entry["merchant_id"] = merchantId;
        const Json* shownId = shown ? presentField(*shown, "id") : nullptr;
        // The entry carries the id of the rule shown here before, or null, so the other merchant's
        // rule id is not taken along.
        entry["id"] = shownId ? *shownId : Json(nullptr);
        entry["_dirty"] = true;
        edits.put(key, std::move(entry));
        ++copied;
    }
    // Counts the source rules taken over, leaving out entries that are not objects.
    return copied;
}

}  // namespace tarvo
