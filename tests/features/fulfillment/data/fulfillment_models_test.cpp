/*
 * Checks how fulfillment rows are read from JSON, how they are written back, and how stock is
 * summed for each product. Four valid rows serve as the base, and the tests change one or a few
 * keys in a copy, so a failure points at the changed key. Reading fails in two ways: a TypeError
 * for a value of the wrong kind, and a FormatError for a value that cannot be read as what it
 * should be. The last test works on stock records built directly, without JSON.
 */
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_json_rules.h"
#include "features/fulfillment/data/models/fulfillment_order.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "features/fulfillment/data/models/fulfillment_stock.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace tarvo;

namespace {

// The flag is false here although an absent flag reads as true, so a reader that ignored the key
// would be noticed.
const Json productRow = Json::parse(R"({"id":"p1","company_id":"c1","merchant_id":"m1","sku":"SKU-1","barcode":"622001",
    "name":"عطر","weight":1.5,"dimensions":{"w":10},"is_active":false,
    "created_at":"2024-03-05T09:07:00Z","updated_at":"2024-03-06T10:00:00Z"})");
// The quantities agree with each other: 5 on hand less 2 allocated leaves 3 available.
const Json stockRow = Json::parse(R"({"id":"s1","product_id":"p1","bin_location":"A-01","quantity_on_hand":5,
    "quantity_allocated":2,"quantity_available":3,"created_at":"2024-03-05T09:07:00","updated_at":"2024-03-05T09:07:00"})");
const Json inboundRow = Json::parse(R"({"id":"in-1","merchant_id":"m1","status":"receiving","expected_date":"2024-03-09T00:00:00",
    "notes":"كرتونة","created_at":"2024-03-05T09:07:00","updated_at":"2024-03-05T09:07:00",
    "items":[{"id":"ii1","inbound_request_id":"in-1","product_id":"p1","expected_quantity":10,"received_quantity":4}]})");
// The price is text on purpose. It must be read as the number 75.5, and it is written back as a
// number.
const Json orderRow = Json::parse(R"({"id":"o1","merchant_id":"m1","shipment_id":"sh9","status":"packed","customer_name":"منى",
    "customer_phone":"0100","customer_address":"12 شارع النيل","city":"القاهرة","notes":"","amount_to_collect":150,
    "created_at":"2024-03-05T09:07:00","updated_at":"2024-03-05T09:07:00",
    "items":[{"id":"oi1","order_id":"o1","product_id":"p1","quantity":2,"price":"75.5"}]})");

// Works on its own copy, so the shared rows stay as they are. The two ways of having no value
// differ: std::nullopt removes the key, while nullptr becomes a JSON null stored under it.
Json changed(Json row, const char* key, std::optional<Json> value) {
    if (value)
        row[key] = *value;
    else
        row.erase(key);
    return row;
}

// Does the same to the first entry of "items", so the row must have at least one line.
Json changedLine(Json row, const char* key, std::optional<Json> value) {
    Json& line = row["items"][0];
    if (value)
        line[key] = *value;
    else
        line.erase(key);
    return row;
}

using Reader = std::function<void(const Json&)>;
const Reader readProduct = [](const Json& row) { FulfillmentProduct::fromJson(row); };
const Reader readStock = [](const Json& row) { FulfillmentInventory::fromJson(row); };
const Reader readInbound = [](const Json& row) { FulfillmentInboundRequest::fromJson(row); };
const Reader readOrder = [](const Json& row) { FulfillmentOrder::fromJson(row); };

}  // namespace

TEST(FulfillmentModels, ARowThatBreaksARuleFailsWithTheKindAndMessageOfThatRule) {
    enum class Kind { type, format };
    // Each row breaks one rule. A null message means that just the kind of error is checked.
    // Weights, amounts and prices fail as format errors even when the key is missing, whereas a
    // missing SKU or time is a type error. Quantities must be JSON integers: 2.0 is refused
    // although it is whole, and so is the text "3".
    const struct Case {
        const char* name;
        Reader read;
        Json row;
        Kind kind;
        const char* message;  // the format errors' whole message
    } cases[] = {
        {"a product without weight", readProduct, changed(productRow, "weight", std::nullopt), Kind::format,
         "Invalid fulfillment product weight"},
        {"a weight of null", readProduct, changed(productRow, "weight", nullptr), Kind::format,
         "Invalid fulfillment product weight"},
        {"a weight of words", readProduct, changed(productRow, "weight", "heavy"), Kind::format,
         "Invalid fulfillment product weight"},
        {"a weight of true", readProduct, changed(productRow, "weight", true), Kind::format,
         "Invalid fulfillment product weight"},
        {"an infinite weight", readProduct, changed(productRow, "weight", "Infinity"), Kind::format,
         "Invalid fulfillment product weight"},
        {"an order without its amount", readOrder, changed(orderRow, "amount_to_collect", std::nullopt), Kind::format,
         "Invalid fulfillment COD"},
        {"a line priced in words", readOrder, changedLine(orderRow, "price", "cheap"), Kind::format,
         "Invalid fulfillment item price"},
        {"a line without a price", readOrder, changedLine(orderRow, "price", std::nullopt), Kind::format,
         "Invalid fulfillment item price"},
        {"a fraction where units are due", readStock, changed(stockRow, "quantity_on_hand", 2.5), Kind::type, nullptr},
        {"a whole number written with a fraction", readStock, changed(stockRow, "quantity_available", 2.0), Kind::type,
         nullptr},
        {"units as text", readStock, changed(stockRow, "quantity_allocated", "3"), Kind::type, nullptr},
        {"a fraction on a line", readOrder, changedLine(orderRow, "quantity", 1.5), Kind::type, nullptr},
        {"a product without its SKU", readProduct, changed(productRow, "sku", std::nullopt), Kind::type, nullptr},
        {"a name that is a number", readProduct, changed(productRow, "name", 5), Kind::type, nullptr},
        {"an unreadable time", readProduct, changed(productRow, "created_at", "yesterday"), Kind::format, nullptr},
        {"no time at all", readStock, changed(stockRow, "updated_at", std::nullopt), Kind::type, nullptr},
        {"an unreadable expected day", readInbound, changed(inboundRow, "expected_date", "soon"), Kind::format, nullptr},
        {"lines that are no list", readInbound, changed(inboundRow, "items", "none"), Kind::type, nullptr},
        {"a line that is no object", readInbound, changed(inboundRow, "items", Json::array({3})), Kind::type, nullptr},
        {"a line without its product", readInbound, changedLine(inboundRow, "product_id", std::nullopt), Kind::type,
         nullptr},
        {"a status that is a number", readOrder, changed(orderRow, "status", 7), Kind::type, nullptr},
        {"dimensions as text", readProduct, changed(productRow, "dimensions", "10x10"), Kind::type, nullptr},
        {"an activity flag as text", readProduct, changed(productRow, "is_active", "yes"), Kind::type, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A type error is matched by its class alone, and its text is not part of what is checked.
        if (c.kind == Kind::type) {
            EXPECT_THROW(c.read(c.row), TypeError);
            continue;
        }
        // Written out instead of using EXPECT_THROW, because the caught error is needed for its
        // message. An exception of another class is not caught here and fails the test.
        try {
            c.read(c.row);
            ADD_FAILURE() << "read without failing";
        } catch (const FormatError& error) {
            if (c.message) EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(FulfillmentModels, AbsentKeysTakeTheirDefaultsAndUnknownStatusesReadAsPending) {
    // A weight may come as text with spaces around it: " 2.5 " reads as 2.5.
    const FulfillmentProduct textWeight =
        FulfillmentProduct::fromJson(changed(changed(productRow, "weight", " 2.5 "), "is_active", std::nullopt));
    EXPECT_DOUBLE_EQ(textWeight.weight, 2.5);
    EXPECT_TRUE(textWeight.isActive) << "a product without the flag is active";
    EXPECT_EQ(FulfillmentProduct::fromJson(changed(productRow, "barcode", nullptr)).barcode, std::nullopt);

    // Covers both forms at once: two quantities are missing and one is null, and all three read as
    // 0.
    const FulfillmentInventory bare = FulfillmentInventory::fromJson(
        changed(changed(changed(stockRow, "quantity_on_hand", std::nullopt), "quantity_allocated", nullptr),
                "quantity_available", std::nullopt));
    EXPECT_EQ(bare.quantityOnHand, 0);
    EXPECT_EQ(bare.quantityAllocated, 0);
    EXPECT_EQ(bare.quantityAvailable, 0);

    const FulfillmentOrder line = FulfillmentOrder::fromJson(changedLine(orderRow, "quantity", std::nullopt));
    EXPECT_EQ(line.items->at(0).quantity, 1) << "an order line without a quantity is one unit";
    EXPECT_DOUBLE_EQ(line.items->at(0).price, 75.5);
    // Inbound counts default to 0, unlike the quantity of an order line above, which defaults to
    // 1.
    const FulfillmentInboundRequest counts = FulfillmentInboundRequest::fromJson(
        changedLine(changedLine(inboundRow, "expected_quantity", std::nullopt), "received_quantity", std::nullopt));
    EXPECT_EQ(counts.items->at(0).expectedQuantity, 0);
    EXPECT_EQ(counts.items->at(0).receivedQuantity, 0);

    // An unknown name, a null and a known name in capitals all read as pending, so names are
    // matched with their case. A number in the same place is a type error instead, as the table
    // above shows.
    for (const Json& status : {Json("on_hold"), Json(nullptr), Json("PACKED")}) {
        EXPECT_EQ(FulfillmentOrder::fromJson(changed(orderRow, "status", status)).status, FulfillmentOrderStatus::pending);
        EXPECT_EQ(FulfillmentInboundRequest::fromJson(changed(inboundRow, "status", status)).status,
                  InboundRequestStatus::pending);
    }
    EXPECT_EQ(FulfillmentOrder::fromJson(changed(orderRow, "status", std::nullopt)).status, FulfillmentOrderStatus::pending);

    // A missing or null list means the lines were not given, which callers can tell from an empty
    // list, meaning there are none.
    EXPECT_FALSE(FulfillmentOrder::fromJson(changed(orderRow, "items", std::nullopt)).items.has_value());
    EXPECT_FALSE(FulfillmentInboundRequest::fromJson(changed(inboundRow, "items", nullptr)).items.has_value());
    const auto none = FulfillmentInboundRequest::fromJson(changed(inboundRow, "items", Json::array())).items;
    ASSERT_TRUE(none.has_value()) << "an empty list is a list";
    EXPECT_TRUE(none->isEmpty());
}

TEST(FulfillmentModels, EachStatusReadsBackFromItsWireName) {
    for (const auto status : {InboundRequestStatus::pending, InboundRequestStatus::receiving, InboundRequestStatus::completed,
                              InboundRequestStatus::cancelled})
        EXPECT_EQ(inboundRequestStatusFrom(inboundRequestStatusName(status)), status);
    for (const auto status : {FulfillmentOrderStatus::pending, FulfillmentOrderStatus::picking, FulfillmentOrderStatus::packed,
                              FulfillmentOrderStatus::shipped, FulfillmentOrderStatus::cancelled})
        EXPECT_EQ(fulfillmentOrderStatusFrom(fulfillmentOrderStatusName(status)), status);
    // The round trip alone would pass with any names that match each other, so two of the actual
    // wire names are fixed here.
    EXPECT_EQ(fulfillmentOrderStatusName(FulfillmentOrderStatus::picking), u"picking"_s);
    EXPECT_EQ(inboundRequestStatusName(InboundRequestStatus::cancelled), u"cancelled"_s);
}

TEST(FulfillmentModels, ToJsonWritesTheTableOrderWithoutDatesOrWhatIsNotWritten) {
    // The two times that were read are absent from what is written.
    EXPECT_THAT(FulfillmentProduct::fromJson(productRow).toJson(),
                JsonIs(R"({"id":"p1","company_id":"c1","merchant_id":"m1","sku":"SKU-1","barcode":"622001","name":"عطر",
                           "weight":1.5,"dimensions":{"w":10},"is_active":false})"));
    // An empty id and a missing company are left out altogether, while a missing barcode and
    // missing dimensions are written as null. The weight given as the integer 2 comes out as 2.0.
    FulfillmentProduct unsaved = FulfillmentProduct::fromJson(
        changed(changed(changed(changed(productRow, "id", ""), "barcode", nullptr), "dimensions", std::nullopt), "weight", 2));
    unsaved.companyId.reset();
    EXPECT_THAT(unsaved.toJson(), JsonIs(R"({"merchant_id":"m1","sku":"SKU-1","barcode":null,"name":"عطر","weight":2.0,
                                             "dimensions":null,"is_active":false})"));
    // The available quantity is read but not written, in contrast to the two quantities beside it.
    EXPECT_THAT(FulfillmentInventory::fromJson(stockRow).toJson(),
                JsonIs(R"({"id":"s1","product_id":"p1","bin_location":"A-01","quantity_on_hand":5,"quantity_allocated":2})"));
    const FulfillmentInboundRequest request = FulfillmentInboundRequest::fromJson(inboundRow);
    // The expected date is a written field, unlike the times of creation and update, and it gains
    // milliseconds. The lines are not part of the request's JSON and are written one by one
    // through their own toJson.
    EXPECT_THAT(request.toJson(), JsonIs(R"({"id":"in-1","merchant_id":"m1","status":"receiving",
                                             "expected_date":"2024-03-09T00:00:00.000","notes":"كرتونة"})"));
    EXPECT_THAT(request.items->at(0).toJson(), JsonIs(R"({"id":"ii1","inbound_request_id":"in-1","product_id":"p1",
                                                          "expected_quantity":10,"received_quantity":4})"));
    const FulfillmentOrder read = FulfillmentOrder::fromJson(orderRow);
    // Empty notes stay an empty text and do not become null, and the whole amount 150 is written
    // as 150.0. The lines are left out here too.
    EXPECT_THAT(read.toJson(), JsonIs(R"({"id":"o1","merchant_id":"m1","shipment_id":"sh9","status":"packed",
                                          "customer_name":"منى","customer_phone":"0100","customer_address":"12 شارع النيل",
                                          "city":"القاهرة","notes":"","amount_to_collect":150.0})"));
    EXPECT_THAT(read.items->at(0).toJson(),
                JsonIs(R"({"id":"oi1","order_id":"o1","product_id":"p1","quantity":2,"price":75.5})"));
}

TEST(FulfillmentModels, OneBadRowFailsTheWholeList) {
    // The good row comes first, so the failure shows that rows already read are not returned as a
    // partial list.
    const QList<Json> rows{productRow, changed(productRow, "weight", std::nullopt)};
    EXPECT_THROW(fulfillmentRecords<FulfillmentProduct>(rows), FormatError);
    EXPECT_EQ(fulfillmentRecords<FulfillmentProduct>({productRow}).size(), 1);
}

TEST(FulfillmentStockTotals, EachProductSumsItsOwnRowsAndAProductWithoutRowsHasNone) {
    // Fills in only the product and the three quantities, since the sums need nothing else.
    const auto row = [](const char* product, qint64 onHand, qint64 allocated, qint64 available) {
        return FulfillmentInventory{.productId = QString::fromLatin1(product),
                                    .quantityOnHand = onHand,
                                    .quantityAllocated = allocated,
                                    .quantityAvailable = available};
    };
    // The two rows of p1 are kept apart by p2, so they must be matched by product and not by
    // standing next to each other.
    const FulfillmentStockTotals totals(
        {row("p1", 4, 2, 2), row("p2", 7, 0, 7), row("p1", 1, 0, 1), row("p3", 2, 2, 0)});
    // 4 + 1 on hand, 2 + 0 allocated and 2 + 1 available.
    EXPECT_EQ(totals.of(u"p1"_s), (FulfillmentStock{.onHand = 5, .allocated = 2, .available = 3}));
    EXPECT_EQ(totals.of(u"p1"_s).held(), 2);
    EXPECT_EQ(totals.rowsOf(u"p1"_s).size(), 2);
    // A product without rows gives a stock of default values and an empty list instead of failing.
    EXPECT_EQ(totals.of(u"none"_s), FulfillmentStock());
    EXPECT_TRUE(totals.rowsOf(u"none"_s).isEmpty());
    // All four rows together: 4 + 7 + 1 + 2 = 14 on hand, 2 + 0 + 0 + 2 = 4 allocated and 2 + 7 +
    // 1 + 0 = 10 available.
    EXPECT_EQ(totals.all(), (FulfillmentStock{.onHand = 14, .allocated = 4, .available = 10}));

    const auto named = [](const char* id) { return FulfillmentProduct{.id = QString::fromLatin1(id)}; };
    // Being on hand is not enough to count as stocked: p3 has 2 units but both are allocated, so
    // it drops out along with the product that has no rows.
    const QList<FulfillmentProduct> stocked = stockedProducts({named("p3"), named("p1"), named("none"), named("p2")}, totals);
    ASSERT_EQ(stocked.size(), 2);
    EXPECT_EQ(stocked[0].id, u"p1"_s) << "the products' order";
    EXPECT_EQ(stocked[1].id, u"p2"_s);

    const qint64 most = std::numeric_limits<qint64>::max();
    // Adding 1 to the largest qint64 would overflow, which is undefined for signed integers, so
    // the sum has to stop at the limit. On hand tries this with two largest values, available with
    // the largest and 1.
    const FulfillmentStockTotals huge({row("p1", most, most, most), row("p1", most, 1, 1)});
    EXPECT_EQ(huge.of(u"p1"_s).onHand, most) << "a sum past an integer stays at its largest";
    EXPECT_EQ(huge.of(u"p1"_s).available, most);
}
