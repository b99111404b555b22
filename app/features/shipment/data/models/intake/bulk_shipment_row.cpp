/*
 * Turns one loosely typed spreadsheet row into the JSON object sent for a new shipment. Values are
 * first copied through a column whitelist, then converted in place by column kind; the merchant
 * and the items are added last, from outside that list. A number or integer column that cannot be
 * read is removed, whereas the fields of an item fall back to defaults, so a bad quantity or price
 * does not cost the item.
 */
#include "features/shipment/data/models/intake/bulk_shipment_row.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <array>
#include <cmath>

namespace tarvo {

namespace {

// The size is written out, so adding a column means raising it. A size larger than the list would
// leave null pointers at the end, which the lookup by key cannot take.
constexpr std::array<const char*, 38> allowedColumns{
    "tracking_number", "courier_id", "current_hub_id", "service_type", "customer_name", "customer_phone",
    "customer_address", "city", "zone_id", "customer_latitude", "customer_longitude", "customer_area",
    "goods_value", "amount_to_collect", "shipping_cost", "shipping_discount", "weight", "allow_partial_delivery",
    "original_item_count", "delivered_item_count", "request_type", "price_type", "collection_type",
    "shipping_payer", "open_package_allowed", "external_reference", "sender_sub_account", "sender_phone",
    "sender_address", "delivery_notes", "failure_reason", "rescheduled_date", "runsheet_id", "admin_notes",
    "max_delivery_attempts", "delivery_attempt_count", "pickup_request_id", "created_at",
};
// A column listed here or in the two lists below must also stand in allowedColumns, because
// conversion works on the filtered copy. Columns of no such list, such as "customer_phone", keep
// the JSON type they came with.
constexpr std::array<const char*, 7> integerColumns{
    "zone_id", "current_hub_id", "original_item_count", "delivered_item_count", "runsheet_id",
    "max_delivery_attempts", "delivery_attempt_count",
};
constexpr std::array<const char*, 7> numberColumns{
    "customer_latitude", "customer_longitude", "goods_value", "amount_to_collect", "shipping_cost",
    "shipping_discount", "weight",
};
constexpr std::array<const char*, 2> booleanColumns{"allow_partial_delivery", "open_package_allowed"};

bool isBlankText(const Json& value) { return value.is_string() && value.get<QString>().trimmed().isEmpty(); }

std::optional<qint64> integerCell(const Json& value) {
    if (value.is_number_integer()) return value.get<qint64>();
    // A sheet's whole numbers often come as reals ("12.0"); a fraction is no integer.
    if (value.is_number_float()) {
        // 12.0 equals its truncated value and goes on as 12; 12.5 does not and yields nothing, so
        // the column is dropped instead of rounded.
        const double number = value.get<double>();
        return std::trunc(number) == number ? truncateToInteger(number) : std::nullopt;
    }
    return parseInteger(normalizeLocalizedDigits(jsonText(value)).trimmed());
}

std::optional<double> numberCell(const Json& value) {
    if (value.is_number()) return value.get<double>();
    static const QRegularExpression notNumeric(u"[^0-9.\\-]"_s);
    // Commas become points before the other characters are stripped; the other way round "12,5 kg"
    // would lose its comma and read as 125 instead of 12.5. A comma is thus never taken as a
    // thousands separator.
    QString text = normalizeLocalizedDigits(jsonText(value)).replace(u',', u'.');
    return parseFiniteDouble(text.remove(notNumeric));
}

// Text outside the list means false, not unreadable, so a yes/no column that was given is kept
// whatever it says.
bool booleanCell(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    static const QStringList yes{u"true"_s, u"1"_s, u"yes"_s, u"y"_s, u"نعم"_s, u"ايوه"_s, u"أيوه"_s};
    return yes.contains(jsonText(value).trimmed().toLower());
}

// Replaces each listed column with what `read` makes of it. `read` must return an optional: an
// empty one erases the column, and a column that is absent stays absent.
template <typename Columns, typename Read>
void coerce(Json& row, const Columns& columns, Read read) {
    for (const char* column : columns) {
        const auto found = row.find(column);
        if (found == row.end()) continue;
        if (auto value = read(*found))
            *found = *value;
        else
            row.erase(column);
    }
}

Json cleanItem(const Json& item) {
    Json clean = Json::object();
    const auto text = [&item](const char* key) {
        const auto found = item.find(key);
        return found == item.end() || found->is_null() ? QString() : jsonText(*found).trimmed();
    };
    const QString code = text("product_code");
    clean["product_code"] = code.isEmpty() ? Json(nullptr) : Json(code);
    QString description = text("description");
    // The description falls back to the product code and then to a placeholder, so it is not left
    // empty when the sheet gives only a code.
    if (description.isEmpty()) description = code;
    if (description.isEmpty()) description = trText(u"منتج بدون كود"_s, u"Uncoded Item"_s);
    clean["description"] = description;
    const auto quantity = item.find("quantity");
    const qint64 count = quantity == item.end() ? 1 : integerCell(*quantity).value_or(1);
    // An unreadable quantity counts as 1, and the lower bound lifts 0 or -3 to 1 as well; 2.5 is
    // no integer and also ends as 1.
    clean["quantity"] = std::max<qint64>(count, 1);
    const auto price = item.find("price");
    const double amount = price == item.end() || price->is_null() ? 0 : numberCell(*price).value_or(0);
    // A negative price is raised to 0, the same value a missing or unreadable one gets.
    clean["price"] = std::max(amount, 0.0);
    return clean;
}

// The result is an array in every case, empty when "_items" is missing or no array; entries that
// are not objects are skipped.
Json cleanItems(const Json& row) {
    Json items = Json::array();
    const auto given = row.find("_items");
    if (given == row.end() || !given->is_array()) return items;
    for (const Json& item : *given)
        if (item.is_object()) items.push_back(cleanItem(item));
    return items;
}

}  // namespace

Json bulkShipmentRow(const Json& row, const QString& merchantId) {
    Json sent = Json::object();
    for (const char* column : allowedColumns) {
        const auto found = row.find(column);
        if (found == row.end() || found->is_null() || isBlankText(*found)) continue;
        sent[column] = *found;
    }
    // Looks at the copy, not the row: a blank "admin_notes" was skipped above, so it does not keep
    // "notes" from taking its place.
    if (const auto notes = row.find("notes"); notes != row.end() && !notes->is_null() && !sent.contains("admin_notes")) {
        const QString text = jsonText(*notes).trimmed();
        if (!text.isEmpty()) sent["admin_notes"] = text;
    }
    coerce(sent, integerColumns, integerCell);
    coerce(sent, numberColumns, numberCell);
    // The reader returns a plain bool, so it is wrapped in an optional that is never empty, as
    // coerce expects.
    coerce(sent, booleanColumns, [](const Json& value) { return std::optional(booleanCell(value)); });

    if (const auto tracking = sent.find("tracking_number"); tracking != sent.end()) {
        // A tracking number typed as a number in the sheet is stored as text here, since the
        // trimmed text replaces the original value.
        const QString number = jsonText(*tracking).trimmed();
        if (number.isEmpty())
            sent.erase("tracking_number");
        else
            *tracking = number;
    }
    // "merchant_id" is not among the allowed columns, so the argument alone decides the merchant,
    // even when the sheet has such a column.
    sent["merchant_id"] = merchantId;
    sent["items"] = cleanItems(row);
    return sent;
}

}  // namespace tarvo
