/*
 * Tests how a shipment is read from a server record, written back to JSON and shown by name. Cases
 * start from a minimal record and patch single keys, so each result can be traced to one change.
 * Reading is strict for identity, typed ids and some dates, and tolerant for amounts and free
 * texts. toJson and the longer toCacheJson are checked for key order, and only the cache form is
 * read back. The last tests cover the fallbacks for courier and merchant names and the package
 * contents found in the notes.
 */
#include "features/shipment/data/models/shipment.h"

#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace {

// The least a record must carry.
Json minimalRecord() {
    // Leaves out customer_city, courier and status on purpose, so that the fallbacks and defaults
    // show as soon as a case adds or omits a key. A case that patches one of these six keys is
    // testing the required part of the record.
    return Json::parse(R"({"id":"s1","tracking_number":"AWB1","merchant_id":"m1","customer_name":"Mona",
                           "customer_address":"12 Nile St","created_at":"2024-05-01T10:00:00Z"})");
}

// The minimal record with the given keys written over it (a null value removes the key).
Json recordWith(const char* patch) {
    Json record = minimalRecord();
    const Json changes = Json::parse(patch);
    // A null in the patch removes the key, so a patch cannot express a key that is present with a
    // null value. The replacement is not a deep merge: a "merchant" object in the patch is stored
    // whole.
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null())
            record.erase(key);
        else
            record[key] = value;
    }
    return record;
}

// Every field set, dates in several zones.
Json fullRecord() {
    // The edit time carries +02:00 while the other dates are in UTC, so a writer that converted
    // everything to UTC would be noticed. The status is "damaged" rather than the default
    // "created", and request_type is PTP rather than the default FDP, so losing either key in the
    // cache would break the round trip.
    return Json::parse(R"({
        "id":"s9","tracking_number":"AWB9","merchant_id":"m9","merchant_name":"Nour","merchant_store_name":"Nour Shop",
        "courier_id":"c9","courier_name":"Hany","customer_name":"Mona","customer_phone":"+201001234567",
        "customer_address":"12 Nile St","customer_city":"Giza","customer_area":"Dokki","customer_latitude":30.05,
        "customer_longitude":31.2,"zone_id":4,"runsheet_id":77,"amount_to_collect":250.5,"shipping_cost":45,
        "weight":1.5,"allow_partial_delivery":true,"original_item_count":3,"delivered_item_count":2,
        "open_package_allowed":true,"service_type":"express","request_type":"PTP","admin_notes":"Contents: mugs",
        "external_reference":"ORD-1","max_delivery_attempts":5,"delivery_attempt_count":1,"pickup_request_id":"p1",
        "last_admin_edited_by":"u2","last_admin_edited_at":"2024-05-02T08:00:00.000+02:00",
        "rescheduled_date":"2024-05-03T09:30:00.000Z","failure_reason":"crushed","current_hub_id":3,
        "in_transit_to_hub_id":6,"in_transit_manifest_number":"MF-1","deleted_at":"2024-05-04T00:00:00.000Z",
        "deleted_by":"u3","deleted_by_name":"Sara","delete_reason":"duplicate","company_id":"co1",
        "company_name":"Fast","company_logo_url":"https://x.io/l.png","company_support_phone":"19000",
        "company_code":"FAST","status":"damaged","created_at":"2024-05-01T10:00:00.000Z"})");
}

// Returns the keys in the order the object yields them. The expected lists start with
// tracking_number and are not alphabetical, so the comparison relies on Json keeping insertion
// order.
QStringList keysOf(const Json& object) {
    QStringList keys;
    for (const auto& [key, value] : object.items()) keys << QString::fromStdString(key);
    return keys;
}

}  // namespace

// A missing or wrongly typed value throws TypeError; a date that is a text but cannot be read,
// such as month 13 in "2024-13-45", throws FormatError. The numeric city case fails only because
// the minimal record has no customer_city, which makes the reader turn to city. Nested merchant
// and courier names are checked as strictly as flat ones.
TEST(ShipmentRecord, AMissingIdentityOrAWrongKindUnderATypedKeyFailsTheWholeRecord) {
    const struct {
        const char* name;
        const char* patch;
        bool formatError;  // else a type error
    } cases[] = {
        {"no id", R"({"id":null})", false},
        {"numeric id", R"({"id":7})", false},
        {"no tracking number", R"({"tracking_number":null})", false},
        {"no merchant id", R"({"merchant_id":null})", false},
        {"no customer name", R"({"customer_name":null})", false},
        {"numeric address", R"({"customer_address":12})", false},
        {"no creation time", R"({"created_at":null})", false},
        {"creation time that is no date", R"({"created_at":"yesterday"})", true},
        {"edit time that is no date", R"({"last_admin_edited_at":"soon"})", true},
        {"deletion time that is no date", R"({"deleted_at":"2024-13-45"})", true},
        {"zone id as text", R"({"zone_id":"5"})", false},
        {"zone id as a real number", R"({"zone_id":5.5})", false},
        {"runsheet id as text", R"({"runsheet_id":"9"})", false},
        {"courier id as a number", R"({"courier_id":7})", false},
        {"item count as text", R"({"original_item_count":"3"})", false},
        {"partial delivery as text", R"({"allow_partial_delivery":"true"})", false},
        {"attempts as text", R"({"max_delivery_attempts":"3"})", false},
        {"status as a number", R"({"status":5})", false},
        {"customer city as a number", R"({"customer_city":5})", false},
        {"only a city, as a number", R"({"city":5})", false},
        {"nested merchant name as a number", R"({"merchant":{"profile":{"full_name":5}}})", false},
        {"nested courier name as a number", R"({"courier":{"name":false}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json record = recordWith(c.patch);
        // EXPECT_THROW takes the exception type as a macro argument, so it cannot be picked from
        // the table at run time and needs one branch for each type.
        if (c.formatError) {
            EXPECT_THROW(Shipment::fromJson(record), FormatError);
        } else {
            EXPECT_THROW(Shipment::fromJson(record), TypeError);
        }
    }
    // A record that is no object at all gives TypeError, whereas the query codec answers an array
    // with FormatError.
    EXPECT_THROW(Shipment::fromJson(Json::array()), TypeError);
}

// Amounts that cannot be read become 0 instead of failing the record: "1,200", "12abc", true and
// "inf" all do, while " 12.5 " is trimmed to 12.5. Optional values such as the latitude become
// unset instead. Item counts and the current hub id are cut, 3.9 to 3, though a zone id of 5.5 is
// an error. An unreadable rescheduled date is dropped, unlike a bad edit or deletion time.
TEST(ShipmentRecord, AmountsAndFreeTextsAreReadTolerantly) {
    using Check = std::function<bool(const Shipment&)>;
    const struct {
        const char* name;
        const char* patch;
        Check holds;
    } cases[] = {
        {"defaults", "{}",
         [](const Shipment& s) {
             // Three attempts is the default only when the key is missing; the next case shows
             // that an explicit 0 is kept. A status may be written in camel case or snake case,
             // but a capital or a leading space makes it unknown and gives created.
             return s.maxDeliveryAttempts == 3 && s.deliveryAttemptCount == 0 && s.amountToCollect == 0 &&
                    s.customerPhone.isEmpty() && s.customerCity.isEmpty() && s.requestType == u"FDP" &&
                    !s.isExchange() && s.status == ShipmentStatus::created && !s.openPackageAllowed;
         }},
        {"explicit zero attempts", R"({"max_delivery_attempts":0})",
         [](const Shipment& s) { return s.maxDeliveryAttempts == 0; }},
        {"camel-case status", R"({"status":"pendingPickup"})",
         [](const Shipment& s) { return s.status == ShipmentStatus::pendingPickup; }},
        {"stored status", R"({"status":"pending_pickup"})",
         [](const Shipment& s) { return s.status == ShipmentStatus::pendingPickup; }},
        {"status with a space", R"({"status":" delivered"})",
         [](const Shipment& s) { return s.status == ShipmentStatus::created; }},
        {"capitalised status", R"({"status":"Delivered"})",
         [](const Shipment& s) { return s.status == ShipmentStatus::created; }},
        {"city without customer city", R"({"city":"Cairo"})",
         [](const Shipment& s) { return s.customerCity == u"Cairo"; }},
        {"customer city wins over city", R"({"customer_city":"Giza","city":5})",
         [](const Shipment& s) { return s.customerCity == u"Giza"; }},
        {"numeric phone", R"({"customer_phone":201001234567})",
         [](const Shipment& s) { return s.customerPhone == u"201001234567"; }},
        {"amount as text with spaces", R"({"amount_to_collect":" 12.5 "})",
         [](const Shipment& s) { return s.amountToCollect == 12.5; }},
        {"amount with a thousands comma", R"({"amount_to_collect":"1,200"})",
         [](const Shipment& s) { return s.amountToCollect == 0; }},
        {"amount with letters", R"({"amount_to_collect":"12abc","shipping_cost":"n/a","weight":true})",
         [](const Shipment& s) { return s.amountToCollect == 0 && s.shippingCost == 0 && s.weight == 0; }},
        {"amount that is not finite", R"({"amount_to_collect":"inf","customer_latitude":"nan"})",
         [](const Shipment& s) { return s.amountToCollect == 0 && !s.customerLatitude; }},
        {"open package as text", R"({"open_package_allowed":"true"})",
         [](const Shipment& s) { return !s.openPackageAllowed; }},
        {"open package as 1", R"({"open_package_allowed":1})", [](const Shipment& s) { return !s.openPackageAllowed; }},
        {"open package as true", R"({"open_package_allowed":true})",
         [](const Shipment& s) { return s.openPackageAllowed; }},
        {"blank external reference", R"({"external_reference":"   "})",
         [](const Shipment& s) { return !s.externalReference; }},
        {"numeric external reference", R"({"external_reference":12345})",
         [](const Shipment& s) { return s.externalReference == u"12345"_s; }},
        {"padded external reference", R"({"external_reference":" X1 "})",
         [](const Shipment& s) { return s.externalReference == u"X1"_s; }},
        {"exchange in lower case with spaces", R"({"request_type":" ptp "})",
         [](const Shipment& s) { return s.isExchange(); }},
        {"unreadable rescheduled date", R"({"rescheduled_date":"next week"})",
         [](const Shipment& s) { return !s.rescheduledDate; }},
        {"real item count is truncated", R"({"original_item_count":3.9,"current_hub_id":2.2})",
         [](const Shipment& s) { return s.originalItemCount == 3 && s.currentHubId == 2; }},
        {"store name from the merchant's profile", R"({"merchant":{"profile":{"store_name":"Shop"},"name":"Nour"}})",
         [](const Shipment& s) { return s.merchantStoreName == u"Shop"_s && s.merchantName == u"Nour"_s; }},
        {"merchant given as text", R"({"merchant":"Nour"})",
         [](const Shipment& s) { return !s.merchantName && !s.merchantStoreName; }},
        {"an empty flat name wins", R"({"merchant_name":"","merchant":{"full_name":"Nour"}})",
         [](const Shipment& s) { return s.merchantName == u""_s; }},
        {"courier name from the courier's profile", R"({"courier":{"profile":{"full_name":"Hany"},"name":"H"}})",
         [](const Shipment& s) { return s.courierName == u"Hany"_s; }},
    };
    // The name cases rest on an order of sources. A flat merchant_name wins even when empty,
    // because its presence decides, not its content. Without one, the nested object is searched,
    // and the profile's full_name comes before the plain name, so the courier is "Hany" and not
    // "H".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.holds(Shipment::fromJson(recordWith(c.patch))));
    }
}

TEST(ShipmentRecord, TheJsonFormsKeepTheirKeysInOrderAndTheCacheFormReadsBackEqual) {
    // These 40 keys leave out id and created_at, both of which fromJson requires, so the output of
    // toJson cannot be read back as a shipment. The customer's city is written under "city".
    const QStringList keys{
        u"tracking_number"_s, u"merchant_id"_s, u"merchant_name"_s, u"merchant_store_name"_s, u"courier_id"_s,
        u"customer_name"_s, u"customer_phone"_s, u"customer_address"_s, u"city"_s, u"customer_area"_s,
        u"customer_latitude"_s, u"customer_longitude"_s, u"zone_id"_s, u"runsheet_id"_s, u"amount_to_collect"_s,
        u"shipping_cost"_s, u"weight"_s, u"allow_partial_delivery"_s, u"original_item_count"_s,
        u"delivered_item_count"_s, u"open_package_allowed"_s, u"service_type"_s, u"admin_notes"_s,
        u"max_delivery_attempts"_s, u"delivery_attempt_count"_s, u"pickup_request_id"_s, u"last_admin_edited_by"_s,
        u"last_admin_edited_at"_s, u"rescheduled_date"_s, u"failure_reason"_s, u"current_hub_id"_s, u"deleted_at"_s,
        u"deleted_by"_s, u"delete_reason"_s, u"company_id"_s, u"company_name"_s, u"company_logo_url"_s,
        u"company_support_phone"_s, u"company_code"_s, u"status"_s};
    // The cache form appends nine keys after the same 40, among them id, created_at and the names
    // that toJson leaves out. It holds the city twice, under city and customer_city; the reader
    // prefers the second. A new field that must survive the cache needs a key here too.
    const QStringList cacheKeys = keys + QStringList{u"id"_s, u"created_at"_s, u"customer_city"_s, u"courier_name"_s,
                                                     u"request_type"_s, u"in_transit_to_hub_id"_s,
                                                     u"in_transit_manifest_number"_s, u"deleted_by_name"_s,
                                                     u"external_reference"_s};

    const Shipment minimal = Shipment::fromJson(recordWith(R"({"city":"Cairo"})"));
    const Json json = minimal.toJson();
    EXPECT_EQ(keysOf(json), keys);
    EXPECT_EQ(json["city"], "Cairo");
    // Unset values are written as null rather than left out, so the key list is the same for a
    // minimal record and a full one.
    EXPECT_TRUE(json["courier_id"].is_null());
    EXPECT_TRUE(json["deleted_at"].is_null());
    EXPECT_EQ(json["status"], "created");
    EXPECT_EQ(keysOf(minimal.toCacheJson()), cacheKeys);

    // The three records cover no city at all, a city given only under "city", and one under
    // "customer_city". The city is compared once more by itself, so a failure in that fallback is
    // named directly.
    for (const Json& record : {minimalRecord(), recordWith(R"({"city":"Cairo"})"), fullRecord()}) {
        SCOPED_TRACE(record.dump());
        const Shipment shipment = Shipment::fromJson(record);
        const Shipment readBack = Shipment::fromJson(shipment.toCacheJson());
        EXPECT_EQ(readBack, shipment);
        EXPECT_EQ(readBack.customerCity, shipment.customerCity);
    }
    const Json full = Shipment::fromJson(fullRecord()).toJson();
    EXPECT_EQ(full["status"], "damaged");
    // The time is written with the offset it arrived with. In UTC the same instant would read
    // 06:00, which this comparison would reject.
    EXPECT_EQ(full["last_admin_edited_at"], "2024-05-02T08:00:00.000+02:00");
}

// Names are trimmed, and a blank one counts as missing. The courier fallback then depends on the
// id: with no courier_id the shipment is "Unassigned", but with an id, even an empty one, it has a
// courier whose name is not available. The merchant goes from store name to merchant name to
// "Unnamed Merchant". English is set first because the expected texts are the translated ones.
TEST(ShipmentRecord, DisplayNamesFallBackInTheInterfaceLanguage) {
    ScopedLanguage english(u"en"_s);
    const struct {
        const char* patch;
        const char* courier;
        const char* merchant;
    } cases[] = {
        {R"({"courier_name":"  Hany ","courier_id":"c1","merchant_store_name":" Shop ","merchant_name":"Nour"})", "Hany",
         "Shop"},
        {R"({"courier_name":"   ","merchant_store_name":"  ","merchant_name":" Nour "})", "Unassigned", "Nour"},
        {R"({"courier_id":""})", "Courier name not available", "Unnamed Merchant"},
        {R"({"courier_id":"c1","merchant_name":" "})", "Courier name not available", "Unnamed Merchant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.patch);
        const Shipment shipment = Shipment::fromJson(recordWith(c.patch));
        EXPECT_EQ(shipment.courierDisplayName(), QString::fromUtf8(c.courier));
        EXPECT_EQ(shipment.merchantDisplayName(), QString::fromUtf8(c.merchant));
    }
    // Switching to Arabic in the middle of the test shows that the fallback follows the current
    // language. The minimal record has no courier_id, so this is the "Unassigned" text.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(Shipment::fromJson(minimalRecord()).courierDisplayName(), u"من غير مندوب"_s);
}

// The label must open its line, though blanks may come before it, and the text after the colon is
// trimmed. The first labelled line wins, so "books" is returned and "later" ignored. English
// labels are matched with their capital letter: "contents:" is not one. Both Arabic labels in the
// table work the same way, with or without a space after the colon.
TEST(ShipmentRecord, PackageContentsComeFromTheFirstLabelledLineOfTheNotes) {
    const struct {
        const char* notes;  // nullptr: no notes
        std::optional<QString> contents;
    } cases[] = {
        {"Fragile\nContents: Two mugs   ", u"Two mugs"_s},
        {"Fragile\ncontents: Two mugs", std::nullopt},
        {"  Content :books\nContents: later", u"books"_s},
        {"محتوى الشحنة: كتب", u"كتب"_s},
        {"وصف الطرد:ملابس", u"ملابس"_s},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes ? c.notes : "no notes");
        Json record = minimalRecord();
        // Without notes the key is left out, so that case covers a record where admin_notes never
        // arrived, not one where it is an empty text.
        if (c.notes) record["admin_notes"] = c.notes;
        EXPECT_EQ(Shipment::fromJson(record).packageContents(), c.contents);
    }
}
