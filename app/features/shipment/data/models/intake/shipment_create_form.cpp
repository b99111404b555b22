/*
 * Builds the create request for one shipment from the form, the signed-in user and, when loaded,
 * the profile. Plain fields are written even when empty or zero, while optional ones get a key
 * only when there is something to send. The profile's role and the chosen merchant together decide
 * the starting status.
 */
#include "features/shipment/data/models/intake/shipment_create_form.h"

#include "core/utils/distinct_texts.h"
#include "features/auth/data/models/user_profile.h"

namespace tarvo {

namespace {

// A role not listed here, a newly added one included, starts its shipments as "created".
bool receivesIntoWarehouse(UserRole role) {
    return role == UserRole::admin || role == UserRole::operation || role == UserRole::hubManager ||
           role == UserRole::platformOwner;
}

}  // namespace

Json ShipmentCreateForm::toCreateBody(const QString& userId, const std::optional<UserProfile>& profile) const {
    // Choosing one's own id counts the same as choosing no merchant.
    const bool forAnotherMerchant = merchantId && *merchantId != userId;
    Json body = Json::object();
    body["merchant_id"] = merchantId.value_or(userId);
    if (profile && profile->companyId) body["company_id"] = *profile->companyId;
    body["customer_name"] = customerName;
    body["customer_phone"] = customerPhone;
    body["customer_address"] = customerAddress;
    body["city"] = city;
    if (customerLatitude) body["customer_latitude"] = *customerLatitude;
    if (customerLongitude) body["customer_longitude"] = *customerLongitude;
    body["zone_id"] = zoneId;
    body["amount_to_collect"] = amountToCollect;
    body["shipping_cost"] = shippingCost;
    body["weight"] = weight;
    body["allow_partial_delivery"] = allowPartialDelivery;
    if (originalItemCount) body["original_item_count"] = *originalItemCount;
    body["service_type"] = serviceType;
    body["request_type"] = requestType;
    // Without a loaded profile nobody counts as staff, so the status is "created".
    const bool staff = profile && receivesIntoWarehouse(profile->role);
    body["status"] = staff && forAnotherMerchant ? "in_warehouse" : "created";
    // Only an empty note is left out; one made of spaces is sent as typed.
    if (deliveryNotes && !deliveryNotes->isEmpty()) body["delivery_notes"] = *deliveryNotes;
    // The key is sent only as true; a false setting shows as a missing key, unlike
    // "allow_partial_delivery", which is always written.
    if (openPackageAllowed) body["open_package_allowed"] = true;
    if (const std::optional<QString> reference = trimmedUnlessBlank(externalReference))
        body["external_reference"] = *reference;
    return body;
}

}  // namespace tarvo
