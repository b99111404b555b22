/*
 * Reads a backend record into a Shipment. One pass over the JSON object sorts its non-null values
 * into slots by key, and Shipment::fromJson then fills the fields from those slots through readers
 * that are strict or tolerant per key. The slots hold pointers into the JSON, so it must stay
 * alive and unchanged while the fields are read.
 */
#include "features/shipment/data/models/shipment.h"

#include "core/utils/distinct_texts.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/type_error.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace tarvo {

namespace {

// Every key a record is read from, found in one pass over the record: a page holds many records and
// each looks up some fifty keys.
enum Key {
    // Each enumerator is both a slot number in RecordFields and the position of its text in
    // keyNames, so a new key goes into both lists at the same place. kKeyCount stays last, as it
    // sizes the arrays and ends the loop in keyIndex.
    kId, kTrackingNumber, kMerchantId, kMerchantName, kMerchantStoreName, kMerchant, kCourierId, kCourierName,
    kCourier, kCustomerName, kCustomerPhone, kCustomerAddress, kCustomerCity, kCity, kCustomerArea,
    kCustomerLatitude, kCustomerLongitude, kZoneId, kRunsheetId, kAmountToCollect, kShippingCost, kWeight,
    kAllowPartialDelivery, kOriginalItemCount, kDeliveredItemCount, kOpenPackageAllowed, kServiceType,
    kRequestType, kAdminNotes, kExternalReference, kMaxDeliveryAttempts, kDeliveryAttemptCount,
    kPickupRequestId, kLastAdminEditedBy, kLastAdminEditedAt, kRescheduledDate, kFailureReason, kCurrentHubId,
    kInTransitToHubId, kInTransitManifestNumber, kDeletedAt, kDeletedBy, kDeletedByName, kDeleteReason,
    kCompanyId, kCompanyName, kCompanyLogoUrl, kCompanySupportPhone, kCompanyCode, kStatus, kCreatedAt,
    kKeyCount
};

// The fixed size rejects too many names but not too few: a forgotten one would leave a null
// pointer at the end, which keyIndex would turn into a string_view with undefined behaviour. Two
// swapped names would compile and silently fill the wrong fields.
constexpr std::array<const char*, kKeyCount> keyNames{
    "id", "tracking_number", "merchant_id", "merchant_name", "merchant_store_name", "merchant", "courier_id",
    "courier_name", "courier", "customer_name", "customer_phone", "customer_address", "customer_city", "city",
    "customer_area", "customer_latitude", "customer_longitude", "zone_id", "runsheet_id", "amount_to_collect",
    "shipping_cost", "weight", "allow_partial_delivery", "original_item_count", "delivered_item_count",
    "open_package_allowed", "service_type", "request_type", "admin_notes", "external_reference",
    "max_delivery_attempts", "delivery_attempt_count", "pickup_request_id", "last_admin_edited_by",
    "last_admin_edited_at", "rescheduled_date", "failure_reason", "current_hub_id", "in_transit_to_hub_id",
    "in_transit_manifest_number", "deleted_at", "deleted_by", "deleted_by_name", "delete_reason", "company_id",
    "company_name", "company_logo_url", "company_support_phone", "company_code", "status", "created_at",
};

// The map is built on the first call and shared by later ones; initialisation of a local static is
// thread-safe. Its string_view keys refer to the string literals in keyNames, which live as long
// as the program.
const std::unordered_map<std::string_view, Key>& keyIndex() {
    static const auto index = [] {
        std::unordered_map<std::string_view, Key> keys;
        for (int key = 0; key < kKeyCount; ++key) keys.emplace(keyNames[key], Key(key));
        return keys;
    }();
    return index;
}

// The record's present (non-null) values by key.
class RecordFields {
public:
    explicit RecordFields(const Json& record) {
        // Refused before the loop, since the loop asks each member for its key and that has a
        // meaning just for objects.
        if (!record.is_object()) throw TypeError(u"shipment: not an object"_s);
        const auto& index = keyIndex();
        for (auto member = record.begin(); member != record.end(); ++member) {
            // A null leaves its slot empty, so the rest of the code treats "zone_id": null exactly
            // like a record without "zone_id".
            if (member->is_null()) continue;
            const auto found = index.find(member.key());
            // Stores the address of the value inside the record, not a copy. Keys without an entry
            // in the index are ignored, so additional backend fields do no harm.
            if (found != index.end()) values_[found->second] = &*member;
        }
    }

    // Gives nullptr for an absent or null value, so callers must test it before use or hand it to
    // a reader that takes a pointer.
    const Json* operator[](Key key) const { return values_[key]; }

    QString requiredText(Key key) const { return requiredTextField(values_[key], keyNames[key]); }
    std::optional<QString> text(Key key) const { return optionalTextField(values_[key], keyNames[key]); }
    std::optional<qint64> integer(Key key) const { return optionalIntegerField(values_[key], keyNames[key]); }
    std::optional<qint64> truncated(Key key) const { return optionalTruncatedField(values_[key], keyNames[key]); }
    std::optional<QDateTime> dateTime(Key key) const { return optionalDateTimeField(values_[key], keyNames[key]); }

private:
    // The braces set every slot to nullptr. The constructor writes just the slots of keys it
    // finds, so without them an absent key would leave a garbage pointer.
    std::array<const Json*, kKeyCount> values_{};
};

// The first present text of a nested object's keys, in order; each one must be text when reached.
std::optional<QString> nestedText(const Json& object, std::initializer_list<const char*> keys) {
    // Stops at the first text, so a later key of the wrong kind goes unnoticed when an earlier one
    // answers.
    for (const char* key : keys)
        if (auto text = optionalTextField(presentField(object, key), key)) return text;
    return std::nullopt;
}

// A name from the flat key, else from the nested person object ("merchant" or "courier"): its
// "profile" object's key first, then its own keys. Objects count only when they are JSON objects.
std::optional<QString> derivedName(const RecordFields& fields, Key flat, Key person, const char* profileKey,
                                   std::initializer_list<const char*> ownKeys) {
    // Tests whether a name is present, not whether it has content, so an empty flat name that is
    // read as text still wins over the nested object.
    if (auto name = fields.text(flat)) return name;
    const Json* nested = fields[person];
    // A plain id or other non-object under the person key means no name, not an error.
    if (!nested || !nested->is_object()) return std::nullopt;
    // For example {"merchant": {"name": "A", "profile": {"full_name": "B"}}} without
    // "merchant_name" gives "B"; with the profile removed, the own keys are tried and give "A".
    if (const Json* profile = presentField(*nested, "profile"); profile && profile->is_object()) {
        if (auto name = optionalTextField(presentField(*profile, profileKey), profileKey)) return name;
    }
    return nestedText(*nested, ownKeys);
}

// The key is chosen by presence alone. Once "customer_city" is non-null, "city" is never
// consulted, even if the first holds an empty text or a value of the wrong kind.
QString customerCityOf(const RecordFields& fields) {
    const Key key = fields[kCustomerCity] ? kCustomerCity : kCity;
    return fields.text(key).value_or(QString());
}

}  // namespace

Shipment Shipment::fromJson(const Json& json) {
    // Holds pointers into json, which outlives it as the caller's argument. A throw from any
    // reader below leaves the function at once, so no half-filled Shipment is handed out.
    const RecordFields fields(json);
    Shipment s;
    s.id = fields.requiredText(kId);
    s.trackingNumber = fields.requiredText(kTrackingNumber);
    s.merchantId = fields.requiredText(kMerchantId);
    s.merchantName = derivedName(fields, kMerchantName, kMerchant, "full_name", {"full_name", "name"});
    s.merchantStoreName = derivedName(fields, kMerchantStoreName, kMerchant, "store_name", {"store_name"});
    s.courierId = fields.text(kCourierId);
    s.courierName = derivedName(fields, kCourierName, kCourier, "full_name", {"full_name", "name"});
    s.customerName = fields.requiredText(kCustomerName);
    s.customerPhone = anyTextField(fields[kCustomerPhone]).value_or(QString());
    s.customerAddress = fields.requiredText(kCustomerAddress);
    s.customerCity = customerCityOf(fields);
    s.customerArea = fields.text(kCustomerArea);
    // Coordinates use the same tolerant reader as the amounts below but stay unset when there is
    // no number, because 0 would be a real position on the map.
    s.customerLatitude = tolerantNumberField(fields[kCustomerLatitude]);
    s.customerLongitude = tolerantNumberField(fields[kCustomerLongitude]);
    s.zoneId = fields.integer(kZoneId);
    s.runsheetId = fields.integer(kRunsheetId);
    s.amountToCollect = tolerantNumberField(fields[kAmountToCollect]).value_or(0);
    s.shippingCost = tolerantNumberField(fields[kShippingCost]).value_or(0);
    s.weight = tolerantNumberField(fields[kWeight]).value_or(0);
    // Keeps three states: true, false and not stated. The open-package flag below has just two.
    s.allowPartialDelivery = optionalBoolField(fields[kAllowPartialDelivery], keyNames[kAllowPartialDelivery]);
    s.originalItemCount = fields.truncated(kOriginalItemCount);
    s.deliveredItemCount = fields.truncated(kDeliveredItemCount);
    const Json* openPackage = fields[kOpenPackageAllowed];
    // The kind is checked before get<bool>, so a 1 or a text "true" counts as false and does not
    // throw.
    s.openPackageAllowed = openPackage && openPackage->is_boolean() && openPackage->get<bool>();
    s.serviceType = fields.text(kServiceType);
    // The fallback repeats the member's default in the header, because this assignment overwrites
    // it. The same holds for the 3 attempts below, so a changed default must be changed in both
    // places.
    s.requestType = anyTextField(fields[kRequestType]).value_or(u"FDP"_s);
    s.adminNotes = fields.text(kAdminNotes);
    s.externalReference = trimmedUnlessBlank(anyTextField(fields[kExternalReference]));
    // The fallback covers an absent or null value; a stored 0 stays 0 and does not become 3.
    s.maxDeliveryAttempts = fields.integer(kMaxDeliveryAttempts).value_or(3);
    s.deliveryAttemptCount = fields.integer(kDeliveryAttemptCount).value_or(0);
    s.pickupRequestId = fields.text(kPickupRequestId);
    s.lastAdminEditedBy = fields.text(kLastAdminEditedBy);
    s.lastAdminEditedAt = fields.dateTime(kLastAdminEditedAt);
    s.rescheduledDate = lenientDateTimeField(fields[kRescheduledDate]);
    s.failureReason = fields.text(kFailureReason);
    s.currentHubId = fields.truncated(kCurrentHubId);
    s.inTransitToHubId = fields.truncated(kInTransitToHubId);
    s.inTransitManifestNumber = fields.text(kInTransitManifestNumber);
    s.deletedAt = fields.dateTime(kDeletedAt);
    s.deletedBy = fields.text(kDeletedBy);
    s.deletedByName = fields.text(kDeletedByName);
    s.deleteReason = fields.text(kDeleteReason);
    s.companyId = fields.text(kCompanyId);
    s.companyName = fields.text(kCompanyName);
    s.companyLogoUrl = fields.text(kCompanyLogoUrl);
    s.companySupportPhone = fields.text(kCompanySupportPhone);
    s.companyCode = fields.text(kCompanyCode);
    s.status = parseShipmentStatus(fields.text(kStatus));
    // Read last, so a record lacking its creation time is rejected even though everything else was
    // readable.
    s.createdAt = requiredDateTimeField(fields[kCreatedAt], keyNames[kCreatedAt]);
    return s;
}

}  // namespace tarvo
