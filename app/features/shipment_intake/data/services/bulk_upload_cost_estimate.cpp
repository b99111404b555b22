/*
 * Turns a parsed upload into a priced one, row by row. All waybills are looked up together first;
 * then each row is matched to a zone, quoted, given any surcharge and finally given its collection
 * amount and payer. That order matters because each step uses the cost left by the one before.
 * Problems are added to the result's issues and do not stop the loop, so a row with an error still
 * gets its cost fields.
 */
#include "features/shipment_intake/data/services/bulk_upload_cost_estimate.h"

#include "core/localization/app_currency_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment_intake/data/services/bulk_upload_zone_resolution.h"

#include <QtCore/QSet>
#include <exception>

namespace tarvo::bulkupload {

namespace {

// Added on top of the quote or the base cost, in the same unit as both.
constexpr double kZazudizSurcharge = 20;

// A number as it is, a text in plain decimal notation, anything else the fallback.
double estimateAsDouble(const Json* value, double fallback) {
    if (!value || value->is_null()) return fallback;
    if (value->is_number()) return value->get<double>();
    return parseFiniteDouble(jsonText(*value)).value_or(fallback);
}

// The pointer leads into the row itself, so it must be used before that field is erased or the row
// is changed.
const Json* estimateField(const Json& row, const char* key) {
    const auto found = row.find(key);
    return found == row.end() ? nullptr : &*found;
}

// A missing field and a null both give no value, so the callers' defaults cover both. A blank text
// is still a value and does not become the default.
std::optional<QString> estimateText(const Json& row, const char* key) {
    const Json* value = estimateField(row, key);
    if (!value || value->is_null()) return std::nullopt;
    return jsonText(*value);
}

QCoro::Task<double> estimateShippingCost(const std::optional<QString>& merchantId, const Json& row, const Zone& zone) {
    // Without a merchant no request is made.
    if (!merchantId) co_return zone.baseCost;
    try {
        // Absent fields are quoted as weight 1, goods value 0 and standard service. A request type
        // other than RTS, or none, counts as a delivery and not a return.
        const double weight = estimateAsDouble(estimateField(row, "weight"), 1);
        const double goods = estimateAsDouble(estimateField(row, "goods_value"), 0);
        const QString service = estimateText(row, "service_type").value_or(u"standard"_s);
        const bool isReturn = estimateText(row, "request_type") == u"RTS"_s;
        const ShipmentRepository repository;
        auto quoting = repository.calculateShippingPrice(merchantId, service, zone.id, goods, weight, isReturn);
        const Json quote = co_await std::move(quoting);
        // A reply that is not an object, or has no readable final cost, falls back to the base
        // cost. A quoted 0 is kept as 0.
        co_return estimateAsDouble(quote.is_object() ? estimateField(quote, "final_cost") : nullptr, zone.baseCost);
    } catch (...) {
        co_return zone.baseCost;  // a row's failed quote is not a failed read
    }
}

// The quoted area name appears only when the area was readable; for one marked unclear the message
// gives that as the reason instead.
QString fallbackWarning(const QString& zoneName, const QString& zoneText, bool unclear) {
    const QString quoted = u"\""_s + zoneText + u"\""_s;
    const QString reasonAr = unclear ? u"لأن المنطقة غير محددة في الملف"_s
                                     : u"لأن المنطقة "_s + quoted + u" غير معرفة كمنطقة تسعير مستقلة"_s;
    const QString reasonEn = unclear
                                 ? u"because the area was marked unclear in the sheet"_s
                                 : u"because area "_s + quoted + u" is not configured as a standalone pricing zone"_s;
    return trText(u"تم تسعير الصف على نطاق "_s + zoneName + u" بناء على المدينة/المنطقة "_s + reasonAr,
                  u"Priced under zone "_s + zoneName + u" based on city/region "_s + reasonEn);
}

}  // namespace

// The collection code outranks the price code. With goods of 500 and shipping of 60, PAID and CRDT
// collect 0, EXCLD collects 560 from the customer, and anything else collects 500 with the
// merchant paying the shipping. CASH has no case of its own and follows the price code.
void applyPricingSemantics(Json& row, double shippingCost) {
    const double goods = estimateAsDouble(estimateField(row, "goods_value"), 0);
    const QString collection = estimateText(row, "collection_type").value_or(u"COLC"_s);
    const QString price = estimateText(row, "price_type").value_or(u"INCLD"_s);
    if (collection == u"PAID" || collection == u"CRDT") {
        row["amount_to_collect"] = 0.0;
        row["shipping_payer"] = collection == u"PAID" ? "prepaid" : "credit";
    } else if (price == u"EXCLD") {
        row["amount_to_collect"] = goods + shippingCost;
        row["shipping_payer"] = "customer";
    } else {
        row["amount_to_collect"] = goods;
        row["shipping_payer"] = "merchant";
    }
}

QCoro::Task<BulkUploadParseResult> calculateUploadCosts(BulkUploadParseResult result, QList<Zone> zones,
                                                        std::optional<QString> merchantId) {
    // Blank waybills are left out, but the others keep their exact text, because the loop compares
    // that same text with the answer.
    QStringList waybills;
    for (const Json& row : result.rows)
        if (const QString waybill = estimateText(row, "tracking_number").value_or(QString());
            !waybill.trimmed().isEmpty())
            waybills << waybill;
    const ShipmentRepository repository;
    auto lookingUp = repository.findExistingTrackingNumbers(waybills);
    const QSet<QString> existing = co_await std::move(lookingUp);
    const bool egypt = AppCurrencyRegistry::countryCode() == u"EG";

    // Counted by index because rowSheets runs parallel to the rows. A row beyond its end gets
    // issues without a sheet.
    for (qsizetype index = 0; index < result.rows.size(); ++index) {
        // This reference is held across the awaited quote. That works because the loop adds to the
        // issues but never adds or removes rows.
        Json& row = result.rows[index];
        // Read before the field is replaced by the zone's id or erased, since the warning quotes
        // what the sheet said.
        const QString zoneText = estimateText(row, "zone_id").value_or(QString()).trimmed();
        const Json* numberField = estimateField(row, "_row_number");
        const std::optional<qint64> rowNumber =
            numberField && numberField->is_number_integer() ? std::optional(numberField->get<qint64>()) : std::nullopt;
        const std::optional<QString> waybill = estimateText(row, "tracking_number");
        const std::optional<int> sheet =
            index < result.rowSheets.size() ? std::optional(result.rowSheets[index]) : std::nullopt;
        const auto issue = [&](const QString& severity, const char* field, const QString& message) {
            result.issues.append({rowNumber, severity, QString::fromLatin1(field), message, waybill, sheet});
        };

        if (waybill && existing.contains(*waybill))
            issue(u"error"_s, "tracking_number",
                  trText(u"رقم البوليصة مسجل بالفعل في النظام"_s, u"Waybill number already exists in the system"_s));
        const UploadZoneResolution resolution = resolveUploadZone(zones, row, egypt);
        double cost = 0;
        if (!resolution.zone) {
            // The field holds the sheet's area text at this point, which must not be left to pass
            // for a zone id.
            row.erase("zone_id");
            issue(u"error"_s, "zone_id",
                  trText(u"المنطقة غير مسعرة أو غير موجودة في إعدادات أسعار الشحن"_s,
                         u"Region/Zone is unpriced or missing from shipping rate configuration"_s));
        } else {
            auto pricing = estimateShippingCost(merchantId, row, *resolution.zone);
            cost = co_await std::move(pricing);
            row["zone_id"] = resolution.zone->id;
            // A row that named no area gets no warning, as there is no text of its own that was
            // passed over.
            if (resolution.usedGovernorateFallback && !zoneText.isEmpty())
                issue(u"warning"_s, "zone_id",
                      fallbackWarning(resolution.zone->name, zoneText, resolution.usedUnclearArea));
        }
        // Added before the cost is stored, so it also reaches the amount to collect: goods of 500,
        // a quote of 60 and EXCLD give a cost of 80 and 580 to collect. A row without a zone
        // starts from 0 and gets 20.
        if (estimateText(row, "service_type") == u"zazudiz"_s) cost += kZazudizSurcharge;
        row["shipping_cost"] = cost;
        applyPricingSemantics(row, cost);
    }
    co_return result;
}

}  // namespace tarvo::bulkupload
