#include "features/shipment/data/models/shipment.h"

#include "core/utils/iso_date_time.h"

namespace tarvo {

namespace {

template <typename T>
Json orNull(const std::optional<T>& value) {
    if (!value) return nullptr;
    return Json(*value);
}

Json orNull(const std::optional<QDateTime>& value) {
    if (!value) return nullptr;
    return Json(isoDateTimeText(*value));
}

}  // namespace

Json Shipment::toJson() const {
    Json json = Json::object();
    json["tracking_number"] = trackingNumber;
    json["merchant_id"] = merchantId;
    json["merchant_name"] = orNull(merchantName);
    json["merchant_store_name"] = orNull(merchantStoreName);
    json["courier_id"] = orNull(courierId);
    json["customer_name"] = customerName;
    json["customer_phone"] = customerPhone;
    json["customer_address"] = customerAddress;
    json["city"] = customerCity;
    json["customer_area"] = orNull(customerArea);
    json["customer_latitude"] = orNull(customerLatitude);
    json["customer_longitude"] = orNull(customerLongitude);
    json["zone_id"] = orNull(zoneId);
    json["runsheet_id"] = orNull(runsheetId);
    json["amount_to_collect"] = amountToCollect;
    json["shipping_cost"] = shippingCost;
    json["weight"] = weight;
    json["allow_partial_delivery"] = orNull(allowPartialDelivery);
    json["original_item_count"] = orNull(originalItemCount);
    json["delivered_item_count"] = orNull(deliveredItemCount);
    json["open_package_allowed"] = openPackageAllowed;
    json["service_type"] = orNull(serviceType);
    json["admin_notes"] = orNull(adminNotes);
    json["max_delivery_attempts"] = maxDeliveryAttempts;
    json["delivery_attempt_count"] = deliveryAttemptCount;
    json["pickup_request_id"] = orNull(pickupRequestId);
    json["last_admin_edited_by"] = orNull(lastAdminEditedBy);
    json["last_admin_edited_at"] = orNull(lastAdminEditedAt);
    json["rescheduled_date"] = orNull(rescheduledDate);
    json["failure_reason"] = orNull(failureReason);
    json["current_hub_id"] = orNull(currentHubId);
    json["deleted_at"] = orNull(deletedAt);
    json["deleted_by"] = orNull(deletedBy);
    json["delete_reason"] = orNull(deleteReason);
    json["company_id"] = orNull(companyId);
    json["company_name"] = orNull(companyName);
    json["company_logo_url"] = orNull(companyLogoUrl);
    json["company_support_phone"] = orNull(companySupportPhone);
    json["company_code"] = orNull(companyCode);
    json["status"] = shipmentStatusDbValue(status);
    return json;
}

Json Shipment::toCacheJson() const {
    Json json = toJson();
    json["id"] = id;
    json["created_at"] = isoDateTimeText(createdAt);
    json["customer_city"] = customerCity;
    json["courier_name"] = orNull(courierName);
    json["request_type"] = requestType;
    json["in_transit_to_hub_id"] = orNull(inTransitToHubId);
    json["in_transit_manifest_number"] = orNull(inTransitManifestNumber);
    json["deleted_by_name"] = orNull(deletedByName);
    json["external_reference"] = orNull(externalReference);
    return json;
}

}  // namespace tarvo
