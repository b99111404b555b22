/*
 * Builds two JSON forms of a shipment, one on top of the other. toCacheJson starts from toJson and
 * adds keys that toJson leaves out, such as the id, the creation time and the courier's name, so a
 * key added to toJson also reaches the cached form. Optional dates go through dateOrNull, which
 * keeps the key and writes null for an absent date.
 */
#include "features/shipment/data/models/shipment.h"

#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"

namespace tarvo {

namespace {

// For a shipment that was not deleted, "deleted_at" is therefore present and null, not missing.
Json dateOrNull(const std::optional<QDateTime>& value) {
    if (!value) return nullptr;
    return Json(isoDateTimeText(*value));
}

}  // namespace

// Leaves out id, created_at, courier_name and the other keys toCacheJson adds, so a shipment
// rebuilt from this form alone would lack them.
Json Shipment::toJson() const {
    Json json = Json::object();
    json["tracking_number"] = trackingNumber;
    json["merchant_id"] = merchantId;
    json["merchant_name"] = jsonOrNull(merchantName);
    json["merchant_store_name"] = jsonOrNull(merchantStoreName);
    json["courier_id"] = jsonOrNull(courierId);
    json["customer_name"] = customerName;
    json["customer_phone"] = customerPhone;
    json["customer_address"] = customerAddress;
    // The city goes under "city" here, while toCacheJson repeats the same value under
    // "customer_city".
    json["city"] = customerCity;
    json["customer_area"] = jsonOrNull(customerArea);
    json["customer_latitude"] = jsonOrNull(customerLatitude);
    json["customer_longitude"] = jsonOrNull(customerLongitude);
    json["zone_id"] = jsonOrNull(zoneId);
    json["runsheet_id"] = jsonOrNull(runsheetId);
    json["amount_to_collect"] = amountToCollect;
    json["shipping_cost"] = shippingCost;
    json["weight"] = weight;
    json["allow_partial_delivery"] = jsonOrNull(allowPartialDelivery);
    json["original_item_count"] = jsonOrNull(originalItemCount);
    json["delivered_item_count"] = jsonOrNull(deliveredItemCount);
    json["open_package_allowed"] = openPackageAllowed;
    json["service_type"] = jsonOrNull(serviceType);
    json["admin_notes"] = jsonOrNull(adminNotes);
    json["max_delivery_attempts"] = maxDeliveryAttempts;
    json["delivery_attempt_count"] = deliveryAttemptCount;
    json["pickup_request_id"] = jsonOrNull(pickupRequestId);
    json["last_admin_edited_by"] = jsonOrNull(lastAdminEditedBy);
    json["last_admin_edited_at"] = dateOrNull(lastAdminEditedAt);
    json["rescheduled_date"] = dateOrNull(rescheduledDate);
    json["failure_reason"] = jsonOrNull(failureReason);
    json["current_hub_id"] = jsonOrNull(currentHubId);
    json["deleted_at"] = dateOrNull(deletedAt);
    json["deleted_by"] = jsonOrNull(deletedBy);
    json["delete_reason"] = jsonOrNull(deleteReason);
    json["company_id"] = jsonOrNull(companyId);
    json["company_name"] = jsonOrNull(companyName);
    json["company_logo_url"] = jsonOrNull(companyLogoUrl);
    json["company_support_phone"] = jsonOrNull(companySupportPhone);
    json["company_code"] = jsonOrNull(companyCode);
    // Goes through shipmentStatusDbValue, as ShipmentQuery::toFilters does, so a form and a filter
    // write a status alike.
    json["status"] = shipmentStatusDbValue(status);
    return json;
}

// The extra keys are set after toJson has run, so a key written in both places would end with the
// value from here.
Json Shipment::toCacheJson() const {
    Json json = toJson();
    json["id"] = id;
    json["created_at"] = isoDateTimeText(createdAt);
    json["customer_city"] = customerCity;
    json["courier_name"] = jsonOrNull(courierName);
    json["request_type"] = requestType;
    json["in_transit_to_hub_id"] = jsonOrNull(inTransitToHubId);
    json["in_transit_manifest_number"] = jsonOrNull(inTransitManifestNumber);
    json["deleted_by_name"] = jsonOrNull(deletedByName);
    json["external_reference"] = jsonOrNull(externalReference);
    return json;
}

}  // namespace tarvo
