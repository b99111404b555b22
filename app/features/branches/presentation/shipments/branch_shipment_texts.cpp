/*
 * Builds the wording of the shipments tab as plain strings from a total, a queue, a shipment or an
 * already formatted amount, and keeps no state between calls.
 */
#include "features/branches/presentation/shipments/branch_shipment_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/branches/data/models/branch_shipment_models.h"

namespace tarvo {

QString shipmentsTotalLine(qint64 total) { return u"العدد الإجمالي: "_s + QString::number(total) + u" شحنة"_s; }

QString shipmentsEmptyText(const QString& searchText, BranchShipmentQueue queue) {
    if (!searchText.isEmpty()) return u"مفيش شحنات بالبحث ده"_s;
    return u"مفيش شحنات في "_s + branchShipmentQueueLabel(queue);
}

QString shipmentCourierCell(const BranchShipmentItem& shipment) {
    // A name that is present wins even when it is an empty string; hasCourier() is asked only when
    // there is none.
    if (shipment.courierName) return *shipment.courierName;
    return shipment.hasCourier() ? u"مسند"_s : u"غير مسند"_s;
}

QString shipmentCourierTag(const BranchShipmentItem& shipment) {
    // A missing name reads as assigned here, so the caller must already know that there is a
    // courier.
    return u"المندوب: "_s + shipment.courierName.value_or(u"مسند"_s);
}

QString shipmentCustomerLine(const BranchShipmentItem& shipment) {
    return u"العميل: "_s + shipment.customerName + u" ("_s + shipment.city + u")"_s;
}

QString shipmentCollectLine(const QString& formattedAmount) {
    return trText(u"التحصيل: "_s, u"COD: "_s) + formattedAmount;
}

QString assignCourierPrompt(const QString& trackingNumber) {
    return u"إسناد الشحنة "_s + trackingNumber + u" لمندوب:"_s;
}

QString unassignCourierQuestion(const QString& trackingNumber) {
    return u"هل أنت متأكد من إلغاء إسناد المندوب عن الشحنة "_s + trackingNumber + u"؟"_s;
}

}  // namespace tarvo
