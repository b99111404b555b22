/*
 * Turns loosely typed directory rows into courier values, then labels them or finds one by id.
 * Optional texts pass through one blank filter here, so code that reads a parsed courier can test
 * presence alone.
 */
#include "features/courier_tracking/data/models/courier_profile_summary.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/json_record_fields.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

std::optional<QString> nonBlank(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// A name of another kind counts as no name; it is the contacts that must be texts.
std::optional<QString> nameOf(const Json* value) {
    return nonBlank(value && value->is_string() ? std::optional(value->get<QString>()) : std::nullopt);
}

}  // namespace

std::optional<CourierProfileSummary> CourierProfileSummary::fromJson(const Json& row) {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_string()) return std::nullopt;
    // A "full_name" of another kind still wins over "name": with 7 in "full_name" and "Ali" in
    // "name", the courier is unnamed.
    const Json* fullName = presentField(row, "full_name");
    CourierProfileSummary courier;
    courier.id = row["id"].get<QString>();
    // The placeholder is stored in the language of the moment; a later switch shows only once the
    // row is read again.
    courier.fullName = nameOf(fullName ? fullName : presentField(row, "name"))
                           .value_or(trText(u"مندوب بدون اسم"_s, u"Unnamed Courier"_s));
    courier.phone = nonBlank(optionalTextField(presentField(row, "phone"), "phone"));
    courier.city = nonBlank(optionalTextField(presentField(row, "city"), "city"));
    return courier;
}

QString CourierProfileSummary::pickerLabel() const {
    // Joining only the parts present avoids stray separators: "Ali" without a phone in "Giza"
    // reads "Ali - Giza".
    QStringList parts{fullName};
    if (phone) parts << *phone;
    if (city) parts << *city;
    return parts.join(u" - "_s);
}

std::optional<CourierProfileSummary> courierById(const QList<CourierProfileSummary>& directory, const QString& id) {
    for (const CourierProfileSummary& courier : directory)
        if (courier.id == id) return courier;
    return std::nullopt;
}

}  // namespace tarvo
