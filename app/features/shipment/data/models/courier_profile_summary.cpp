/*
 * Reads courier directory rows into records and turns those records into picker text. Only the id
 * is required: a row without a text id gives no courier, while an unusable name gets a placeholder
 * and an unusable phone or city stays unset.
 */
#include "features/shipment/data/models/courier_profile_summary.h"

#include "core/localization/app_localization_context.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// A number counts as missing too, so a phone stored as 1012345678 without quotes is dropped, not
// converted.
std::optional<QString> courierRowText(const Json& row, const char* key) {
    if (!row.contains(key) || !row[key].is_string()) return std::nullopt;
    const QString text = row[key].get<QString>().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

}  // namespace

std::optional<CourierProfileSummary> CourierProfileSummary::fromJson(const Json& row) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_string()) return std::nullopt;
    CourierProfileSummary courier;
    courier.id = row["id"].get<QString>();
    // A "full_name" of spaces only reads as missing, so "name" still gets its turn before the
    // placeholder.
    courier.name =
        courierRowText(row, "full_name")
            .value_or(courierRowText(row, "name").value_or(trText(u"مندوب بدون اسم"_s, u"Unnamed Courier"_s)));
    courier.phone = courierRowText(row, "phone");
    courier.city = courierRowText(row, "city");
    return courier;
}

QString CourierProfileSummary::pickerLabel() const {
    QStringList parts{name};
    if (phone) parts << *phone;
    if (city) parts << *city;
    return parts.join(u" - "_s);
}

// Scans in list order and returns a copy; when two entries share an id, the first wins.
std::optional<CourierProfileSummary> courierById(const QList<CourierProfileSummary>& directory, const QString& id) {
    for (const CourierProfileSummary& courier : directory)
        if (courier.id == id) return courier;
    return std::nullopt;
}

}  // namespace tarvo
