/*
 * Turns shipment values into display texts and decides which blocks of the details page a role
 * gets. The functions share no state and work from their arguments, the labels also from the
 * current language.
 */
#include "features/shipment_management/presentation/shared/shipment_details_format.h"

#include "core/localization/app_localization_context.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/redistribute_dialog.h"

namespace tarvo {

QString formatDetailsDateTime(const std::optional<QDateTime>& time) {
    // An optional that holds an invalid QDateTime is treated like an empty one.
    if (!time || !time->isValid()) return u"-"_s;
    return time->toLocalTime().toString(u"yyyy/MM/dd - HH:mm"_s);
}

QString formatDetailsDate(const std::optional<QDateTime>& time) {
    if (!time || !time->isValid()) return u"-"_s;
    return time->toLocalTime().toString(u"yyyy/MM/dd"_s);
}

QString serviceTypeLabel(const std::optional<QString>& code) {
    const QString value = code.value_or(QString());
    // Codes match exactly, case included: "same_day" gets its label, while "Same_Day" falls
    // through and comes back as it is.
    if (value.isEmpty() || value == u"standard") return trText(u"عادي"_s, u"Standard"_s);
    if (value == u"zazudiz") return trText(u"سريع"_s, u"Zazudiz"_s);
    if (value == u"same_day") return trText(u"نفس اليوم"_s, u"Same Day"_s);
    if (value == u"next_day") return trText(u"اليوم التالي"_s, u"Next Day"_s);
    if (value == u"sack") return trText(u"شكارة (نقل بين فروع)"_s, u"Sack (branch to branch)"_s);
    return value;
}

bool isTerminalShipmentStatus(ShipmentStatus status) {
    using S = ShipmentStatus;
    return status == S::delivered || status == S::partialDelivered || status == S::returned ||
           status == S::returnInWarehouse || status == S::lost || status == S::damaged;
}

// Always a dot and no thousands separator, whatever the locale: 1250.5 becomes "1250.50".
QString detailsAmountText(double amount) { return QString::number(amount, 'f', 2); }

QString cityAndArea(const Shipment& shipment) {
    const QString area = shipment.customerArea.value_or(QString());
    return area.isEmpty() ? shipment.customerCity : shipment.customerCity + u" - "_s + area;
}

// Merchants return first, so neither the actions nor the redistribute card can reach them. An
// empty role equals none of the listed ones and gets canManage false; the redistribute card needs
// both a permitted role and a shipment that qualifies.
ShipmentDetailsLayout shipmentDetailsLayout(std::optional<UserRole> role, const Shipment& shipment) {
    if (role == UserRole::merchant) return {true, false, false};
    const bool canManage = role == UserRole::platformOwner || role == UserRole::admin || role == UserRole::operation ||
                           role == UserRole::hubManager;
    return {false, canManage, canRedistributeReturns(role) && isRedistributable(shipment)};
}

}  // namespace tarvo
