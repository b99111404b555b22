/*
 * Turns a shipment status into the text a user reads, in English or Arabic. A known status finds
 * its label in a table by position, and BusinessTerms::status then receives the stored text, that
 * label and the language and gives the final wording. The three entry points differ in what they
 * accept: an enum value, a stored text, or looser text that is parsed first and then handed to
 * forStatus.
 */
#include "core/models/shipment_status_label.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/business_terms.h"

#include <QtCore/QString>
#include <array>

namespace tarvo {

namespace {

// Both texts are UTF-8 and go through fromUtf8; read as Latin-1, the Arabic would be garbled.
struct StatusLabel {
    const char* en;
    const char* ar;
};

// In the order of ShipmentStatus.
const std::array<StatusLabel, shipmentStatusCount> statusLabels{{
    {"Created", "تم الإنشاء"},
    {"Pending Pickup", "مستنية الاستلام"},
    {"In Hub", "داخل المخزن"},
    {"Ready for Runsheet", "جاهزة على الشيت"},
    {"Out for Delivery", "مع المندوب"},
    {"Delivered", "تم التسليم"},
    {"Partially Delivered", "تسليم جزئي"},
    {"Returned", "مرتجع"},
    {"Return in Hub", "مرتجع في المخزن"},
    {"Linehaul in Hub", "خط في المخزن"},
    {"Uncollected from Courier", "لسه متستلمتش من المندوب"},
    {"Returned to Shipper", "تم تسليمه للتاجر"},
    {"Rescheduled", "مؤجلة"},
    {"Lost", "مفقودة"},
    {"Damaged", "تالفة"},
}};

// An explicit choice wins, but the registry is read on every call, since value_or evaluates its
// argument first.
bool english(std::optional<bool> isEn) { return isEn.value_or(AppLocaleRegistry::isEn()); }

QString labelOf(ShipmentStatus status, bool isEn) {
    // The enum number is the row: returnInWarehouse is 8 and reads the ninth row, "Return in Hub".
    // A status inserted in the enum alone would shift the later labels without an error.
    const StatusLabel& label = statusLabels[static_cast<std::size_t>(status)];
    return QString::fromUtf8(isEn ? label.en : label.ar);
}

// The stored texts only: an alias such as "pendingPickup" is no stored text.
std::optional<ShipmentStatus> statusStoredAs(const QString& dbValue) {
    for (int index = 0; index < shipmentStatusCount; ++index) {
        const auto status = static_cast<ShipmentStatus>(index);
        if (shipmentStatusDbValue(status) == dbValue) return status;
    }
    return std::nullopt;
}

}  // namespace

QString ShipmentStatusLabel::forStatus(ShipmentStatus status, std::optional<bool> isEn) {
    const bool en = english(isEn);
    return BusinessTerms::status(shipmentStatusDbValue(status), labelOf(status, en), en);
}

QString ShipmentStatusLabel::forDbValue(const std::optional<QString>& dbValue, std::optional<bool> isEn) {
    if (!dbValue) return QString();
    const bool en = english(isEn);
    const std::optional<ShipmentStatus> status = statusStoredAs(*dbValue);
    // An unknown text serves as both the lookup text and the label, so BusinessTerms still sees
    // it.
    return BusinessTerms::status(*dbValue, status ? labelOf(*status, en) : *dbValue, en);
}

QString ShipmentStatusLabel::forAnyValue(const QString& value, std::optional<bool> isEn) {
    // Parsing trims and accepts names too, so " pendingPickup " finds a status here while
    // forDbValue treats it as unknown.
    const std::optional<ShipmentStatus> status = tryParseShipmentStatus(value);
    return status ? forStatus(*status, isEn) : value;
}

}  // namespace tarvo
