/*
 * Feeds small JSON rows to the fromJson readers of stores, orders and webhook deliveries and
 * checks what comes out. Three minimal rows hold just the keys the readers insist on, and a helper
 * adds, replaces or removes keys for each case. Missing required keys and values of the wrong kind
 * must throw, while absent optional keys fall back to defaults. The order tests also pin the rule
 * that decides when a shipment can be made.
 */
#include "features/ecommerce/data/models/ecommerce_integration.h"
#include "features/ecommerce/data/models/ecommerce_order.h"
#include "features/ecommerce/data/models/ecommerce_webhook_delivery.h"

#include "core/utils/type_error.h"
#include "support/qt_printers.h"

#include <QtCore/QTimeZone>

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// A fixed moment handed to the readers, so that a date falling back to the time of reading can be
// compared exactly.
const QDateTime readAt(QDate(2026, 3, 2), QTime(10, 0));

// Returns a changed copy, so the shared rows stay as they are. A key with a leading minus and a
// null value removes the key: {"-merchant_id":null} erases merchant_id, whereas {"id":null} keeps
// id and sets it to null. The two cases need telling apart because a missing key and a null one
// are separate inputs.
Json with(Json base, const char* extra) {
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) {
        if (value.is_null() && key.front() == '-')
            base.erase(key.substr(1));
        else
            base[key] = value;
    }
    return base;
}

// Each row is the least its reader accepts; tests rely on that to see defaults, so an optional key
// added here would hide them.
const Json storeRow{{"id", "s1"}, {"merchant_id", "m1"}, {"provider", "woocommerce"}};
const Json orderRow{{"id", "o1"}, {"integration_id", "s1"}, {"provider", "woocommerce"}, {"external_order_id", "1001"}};
const Json deliveryRow{{"delivery_id", "d1"}};

}  // namespace

TEST(EcommerceRecordsTest, EachRecordFailsOnAMissingRequiredKeyOrAValueOfTheWrongKind) {
    // The reader runs inside a function so that its exception is raised within EXPECT_THROW, not
    // while the table is being built.
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"a store without merchant_id", [] { EcommerceIntegration::fromJson(with(storeRow, R"({"-merchant_id":null})"), readAt); }},
        {"a store with a null id", [] { EcommerceIntegration::fromJson(with(storeRow, R"({"id":null})"), readAt); }},
        {"a store name as a number", [] { EcommerceIntegration::fromJson(with(storeRow, R"({"store_name":5})"), readAt); }},
        {"settings as a list", [] { EcommerceIntegration::fromJson(with(storeRow, R"({"settings":[]})"), readAt); }},
        {"an order total sent as text", [] { EcommerceOrder::fromJson(with(orderRow, R"({"total_amount":"12.5"})")); }},
        {"an order without external_order_id",
         [] { EcommerceOrder::fromJson(with(orderRow, R"({"-external_order_id":null})")); }},
        {"an order line that is no object", [] { EcommerceOrder::fromJson(with(orderRow, R"({"items":[3]})")); }},
        {"an order line without id", [] { EcommerceOrder::fromJson(with(orderRow, R"({"items":[{"name":"Cup"}]})")); }},
        {"a delivery without delivery_id", [] { EcommerceWebhookDelivery::fromJson(Json::object(), readAt); }},
        {"attempts sent as text",
         [] { EcommerceWebhookDelivery::fromJson(with(deliveryRow, R"({"attempt_count":"2"})"), readAt); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(), TypeError);
    }
}

TEST(EcommerceRecordsTest, AStoreReadsItsDefaultsAndItsFailingState) {
    // No optional key is present, so the expectations up to the next record are the defaults: a
    // pending status, an empty name, empty settings and no last sync.
    const EcommerceIntegration bare = EcommerceIntegration::fromJson(storeRow, readAt);
    EXPECT_EQ(bare.status, u"pending"_s);
    EXPECT_FALSE(bare.isFailing());
    EXPECT_EQ(bare.storeName, QString());
    EXPECT_EQ(bare.createdAt, readAt);
    EXPECT_FALSE(bare.lastSyncAt);
    EXPECT_EQ(bare.settings, Json::object());

    // The same store with its optional keys filled. Only created_at is unreadable, and it must
    // fall back instead of failing the whole record.
    const EcommerceIntegration full = EcommerceIntegration::fromJson(
        with(storeRow, R"({"status":"error","store_name":"Cups","store_domain":"cups.example","last_error":"401",
                           "last_sync_at":"2026-03-01T08:00:00Z","created_at":"not a date",
                           "settings":{"apiVersion":"2024-01"}})"),
        readAt);
    EXPECT_TRUE(full.isFailing());
    EXPECT_EQ(full.storeDomain, u"cups.example"_s);
    EXPECT_EQ(full.lastError, u"401"_s);
    // QDateTime compares instants, so this holds in whatever time zone the test machine runs.
    EXPECT_EQ(full.lastSyncAt, QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc()));
    EXPECT_EQ(full.createdAt, readAt) << "an unreadable date reads as the moment of reading";
    EXPECT_EQ(full.settings["apiVersion"], "2024-01");
}

TEST(EcommerceRecordsTest, AnOrderCanBecomeAShipmentOnlyWithoutOneAndWithAPhoneAndAnAddress) {
    struct Case {
        const char* name;
        const char* extra;
        bool hasShipment;
        bool canCreate;
    };
    // The two flags are not opposites: a blank phone or address gives neither a shipment nor the
    // right to create one. Whitespace counts as blank, tabs included, and an empty shipment_id
    // counts as no shipment.
    const Case cases[] = {
        {"phone and address", R"({"customer_phone":"0100","shipping_address":"12 Nile St"})", false, true},
        {"an empty shipment id is none", R"({"customer_phone":"0100","shipping_address":"a","shipment_id":""})", false, true},
        {"a shipment already", R"({"customer_phone":"0100","shipping_address":"a","shipment_id":"sh1"})", true, false},
        {"a phone of spaces", R"({"customer_phone":"   ","shipping_address":"a"})", false, false},
        {"no address", R"({"customer_phone":"0100"})", false, false},
        {"a blank address", R"({"customer_phone":"0100","shipping_address":" \t"})", false, false},
        {"no e-mail or city plays no part", R"({"customer_phone":"0100","shipping_address":"a","customer_email":null})",
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EcommerceOrder order = EcommerceOrder::fromJson(with(orderRow, c.extra));
        EXPECT_EQ(order.hasShipment(), c.hasShipment);
        EXPECT_EQ(order.canCreateShipment(), c.canCreate);
    }
}

TEST(EcommerceRecordsTest, AnOrderReadsItsTotalAndItsLines) {
    const EcommerceOrder bare = EcommerceOrder::fromJson(orderRow);
    EXPECT_EQ(bare.totalAmount, 0.0);
    EXPECT_TRUE(bare.items.isEmpty());
    EXPECT_EQ(bare.externalOrderName, QString());

    // Only a list is read for lines. An object in its place gives an empty list, while a list
    // holding a non-object, such as [3], throws.
    EXPECT_TRUE(EcommerceOrder::fromJson(with(orderRow, R"({"items":{"id":"i1"}})")).items.isEmpty())
        << "lines given as an object are no lines";
    // The fractional quantity is cut, not rounded, so 2.9 reads as 2. The second line carries only
    // its id, which is enough for it to be kept.
    const EcommerceOrder full = EcommerceOrder::fromJson(with(
        orderRow, R"({"total_amount":149.75,"currency":"EGP","items":[{"id":"i1","name":"Cup","quantity":2.9,"price":10.5},
                                                                        {"id":"i2"}]})"));
    EXPECT_EQ(full.totalAmount, 149.75);
    ASSERT_EQ(full.items.size(), 2);
    EXPECT_EQ(full.items[0].name, u"Cup"_s);
    EXPECT_EQ(full.items[0].quantity, 2);
    EXPECT_EQ(full.items[0].price, 10.5);
    EXPECT_EQ(full.items[1].name, QString());
}

TEST(EcommerceRecordsTest, ADeliveryReadsItsDefaultsTrimmedTextsAndOnlyTrueAsReplayable) {
    const EcommerceWebhookDelivery bare = EcommerceWebhookDelivery::fromJson(deliveryRow, readAt);
    EXPECT_EQ(bare.provider, u"unknown"_s);
    EXPECT_EQ(bare.status, u"received"_s);
    EXPECT_EQ(bare.attemptCount, 0);
    EXPECT_EQ(bare.maxAttempts, 5);
    EXPECT_EQ(bare.receivedAt, readAt);
    EXPECT_FALSE(bare.isReplayable);

    struct Case {
        const char* replayable;
        bool expected;
    };
    // The values are raw JSON text spliced into the row, so "true" in quotes arrives as a string
    // and 1 as a number. Neither may pass for the boolean.
    for (const Case c : {Case{"true", true}, Case{R"("true")", false}, Case{"1", false}, Case{"false", false}}) {
        SCOPED_TRACE(c.replayable);
        const Json row = with(deliveryRow, (std::string(R"({"is_replayable":)") + c.replayable + "}").c_str());
        EXPECT_EQ(EcommerceWebhookDelivery::fromJson(row, readAt).isReplayable, c.expected);
    }

    // One row covers the lenient side of the reader: surrounding spaces are trimmed, the number
    // 1001 becomes text, 8.7 attempts are cut to 8, and blank or empty optional texts end up as no
    // value.
    const EcommerceWebhookDelivery texts = EcommerceWebhookDelivery::fromJson(
        with(deliveryRow, R"({"store_name":"   ","event_type":" orders/create ","external_order_id":1001,
                              "status":"dead_letter","max_attempts":8.7,"last_error":""})"),
        readAt);
    EXPECT_FALSE(texts.storeName) << "a blank store name is none";
    EXPECT_EQ(texts.eventType, u"orders/create"_s);
    EXPECT_EQ(texts.externalOrderId, u"1001"_s);
    EXPECT_EQ(texts.status, u"dead_letter"_s);
    EXPECT_EQ(texts.maxAttempts, 8);
    EXPECT_FALSE(texts.lastError);
}
