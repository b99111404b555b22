/*
 * Builds the id and label pairs offered when a shipment is edited, and works out the status that
 * goes with a chosen courier. The directory builders first ask hasRows() whether the load
 * succeeded, and otherwise fall back on the shipment's current value. Ids travel as text, so zone
 * numbers are converted, and an empty id stands for no courier both in the choices and in
 * statusAfterCourierChoice().
 */
#include "features/shipment_management/presentation/dialogs/admin_edit_choices.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

namespace {

// Trimming turns a name of blanks into an empty text, so merchantChoices() moves on to its next
// fallback.
QString directoryRowText(const Json& row, const char* key) {
    if (!row.is_object() || !row.contains(key) || !row[key].is_string()) return {};
    return row[key].get<QString>().trimmed();
}

// Accepts text and whole numbers, so "42" and 42 give the same id; other types give an empty one.
QString directoryRowId(const Json& row) {
    if (!row.is_object() || !row.contains("id")) return {};
    const Json& id = row["id"];
    if (id.is_string()) return id.get<QString>();
    if (id.is_number_integer()) return QString::number(id.get<qint64>());
    return {};
}

// True for a loaded but empty list too: it tells whether the load succeeded, not whether there is
// anything in it.
template <typename T>
bool hasRows(const AsyncValue<T>& value) {
    return value.hasValue() && !value.hasError();
}

}  // namespace

QList<EditChoice> merchantChoices(const AsyncValue<QList<Json>>& directory, const QString& currentMerchantId) {
    if (!hasRows(directory)) return {{currentMerchantId, trText(u"التاجر الحالي"_s, u"Current Merchant"_s)}};
    QList<EditChoice> choices;
    for (const Json& row : directory.value()) {
        QString label = directoryRowText(row, "store_name");
        if (label.isEmpty()) label = directoryRowText(row, "full_name");
        if (label.isEmpty()) label = u"-"_s;
        choices.append({directoryRowId(row), label});
    }
    return choices;
}

QList<EditChoice> courierChoices(const AsyncValue<QList<CourierProfileSummary>>& directory,
                                 const std::optional<QString>& currentCourierId) {
    QList<EditChoice> choices{{QString(), trText(u"غير معين"_s, u"Unassigned"_s)}};
    if (!hasRows(directory)) {
        // An empty current id is skipped because it would repeat the "Unassigned" entry added
        // above.
        if (currentCourierId && !currentCourierId->isEmpty())
            choices.append({*currentCourierId, trText(u"المندوب الحالي"_s, u"Current Courier"_s)});
        return choices;
    }
    for (const CourierProfileSummary& courier : directory.value()) choices.append({courier.id, courier.fullName});
    return choices;
}

QList<EditChoice> zoneChoices(const AsyncValue<QList<Zone>>& zones, std::optional<qint64> currentZoneId) {
    if (!hasRows(zones)) {
        if (!currentZoneId) return {};
        return {{QString::number(*currentZoneId), trText(u"المنطقة الحالية"_s, u"Current Zone"_s)}};
    }
    QList<EditChoice> choices;
    // A zone named North with a base cost of 45.5 reads "North - 45.50".
    for (const Zone& zone : zones.value())
        choices.append({QString::number(zone.id), zone.name + u" - "_s + QString::number(zone.baseCost, 'f', 2)});
    return choices;
}

QList<EditChoice> serviceTypeChoices() {
    return {{u"standard"_s, trText(u"عادي"_s, u"Standard"_s)},
            {u"zazudiz"_s, trText(u"سريع"_s, u"Zazudiz"_s)},
            {u"same_day"_s, trText(u"نفس اليوم"_s, u"Same Day"_s)}};
}

ShipmentStatus statusAfterCourierChoice(ShipmentStatus chosen, const QString& courierId,
                                        const std::optional<QString>& shipmentCourierId) {
    // A shipment without a courier counts as having the empty id. Picking the courier it already
    // has is no new choice, so the chosen status stands.
    if (courierId.isEmpty() || courierId == shipmentCourierId.value_or(QString())) return chosen;
    if (chosen == ShipmentStatus::outForDelivery || chosen == ShipmentStatus::delivered ||
        chosen == ShipmentStatus::returned)
        return chosen;
    return ShipmentStatus::outForDelivery;
}

}  // namespace tarvo
