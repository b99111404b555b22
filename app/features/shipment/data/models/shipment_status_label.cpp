/*
 * Turns a shipment status, or its stored text, into the label shown to the user. A status picks
 * its English and Arabic pair from a fixed table by position, and the chosen text then passes
 * through BusinessTerms, which can replace it. Stored text is parsed first and then takes the same
 * path.
 */
#include "features/shipment/data/models/shipment_status_label.h"

#include "core/localization/business_terms.h"

#include <QtCore/QString>
#include <array>

namespace tarvo {

namespace {

struct StatusLabel {
    const char* en;
    const char* ar;
};

// In the order of ShipmentStatus.
const std::array<StatusLabel, 15> statusLabels{{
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

}  // namespace

QString ShipmentStatusLabel::of(ShipmentStatus status, bool isEn) {
    // The enumerator's value is the table index: lineInWarehouse is 9 and gives "Linehaul in Hub".
    // Reordering either list alone would mislabel statuses.
    const StatusLabel& label = statusLabels[static_cast<std::size_t>(status)];
    const QString text = QString::fromUtf8(isEn ? label.en : label.ar);
    return BusinessTerms::status(shipmentStatusDbValue(status), text, isEn);
}

QString ShipmentStatusLabel::forDbValue(const QString& dbValue, bool isEn) {
    const std::optional<ShipmentStatus> status = tryParseShipmentStatus(dbValue);
    return status ? of(*status, isEn) : dbValue;
}

}  // namespace tarvo
