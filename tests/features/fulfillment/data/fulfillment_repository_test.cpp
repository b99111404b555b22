/*
 * Drives the fulfillment repository against a scripted fake backend and checks both directions of
 * the traffic: which query or body a call sends, and what it makes of the answer. Reads run on a
 * default-built repository, which refuses writes with a StateError before anything is sent. A
 * second repository is built with a callable that does nothing, so its writes reach the line
 * check, the request and the reading of the answer. Replies are queued per method and path and
 * used up in order, so the sequence of calls in a test must match the sequence of its replies.
 */
#include "features/fulfillment/data/repositories/fulfillment_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "features/fulfillment/data/models/fulfillment_inventory.h"
#include "features/fulfillment/data/models/fulfillment_order.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

using Query = QList<std::pair<QString, QString>>;

// The string "junk" sits beside one good row on purpose: a list element that is no object is
// dropped, so this answer must read as one product and not raise an error.
const QByteArray productsAnswer = R"({"data":[{"id":"p1","merchant_id":"m1","sku":"S1","name":"عطر","weight":1,
    "created_at":"2024-03-05T09:07:00","updated_at":"2024-03-05T09:07:00"},"junk"]})";
const QByteArray inboundAnswer = R"({"data":[{"id":"in1","merchant_id":"m1","created_at":"2024-03-05T09:07:00",
    "updated_at":"2024-03-05T09:07:00","items":[]}]})";
const QByteArray stockAnswer = R"({"data":[{"id":"s1","product_id":"p1","bin_location":"A","created_at":"2024-03-05T09:07:00",
    "updated_at":"2024-03-05T09:07:00"}]})";
// The amount is the string "12.5" here, not a number, so reading this row also covers an amount
// sent as text.
const QByteArray ordersAnswer = R"({"data":[{"id":"o1","merchant_id":"m1","customer_name":"a","customer_phone":"b",
    "customer_address":"c","city":"d","amount_to_collect":"12.5","created_at":"2024-03-05T09:07:00",
    "updated_at":"2024-03-05T09:07:00"}]})";
// Compared in full with the text of the StateError, which tells this refusal apart from the
// English errors about missing lines.
const QString editionRefusal = u"التخزين والتجهيز متوقفين مؤقتا في النسخة دي."_s;

// Sets more than a create request may carry: id, company, merchant, shipment and status are filled
// in so that the exact body comparison fails if one of them leaks out. Without lines, items keeps
// its default value.
FulfillmentOrder anOrder(bool withLines, std::optional<QString> notes) {
    FulfillmentOrder order{.id = u"ignored"_s,
                           .companyId = u"c1"_s,
                           .merchantId = u"m1"_s,
                           .shipmentId = u"sh1"_s,
                           .status = FulfillmentOrderStatus::packed,
                           .customerName = u"منى"_s,
                           .customerPhone = u"0100"_s,
                           .customerAddress = u"12 شارع النيل"_s,
                           .city = u"القاهرة"_s,
                           .notes = std::move(notes),
                           .amountToCollect = 150};
    if (withLines)
        order.items = QList<FulfillmentOrderItem>{{.productId = u"p1"_s, .quantity = 2, .price = 75},
                                                  {.productId = u"p2"_s, .quantity = 1, .price = 12.5}};
    return order;
}

// The time 23:30 shows that only the date part is sent, and the empty but present notes show that
// an empty text is still written. Merchant and status are set so the body check can prove they
// stay out.
FulfillmentInboundRequest anInbound(bool withLines) {
    FulfillmentInboundRequest request{.merchantId = u"m1"_s,
                                      .status = InboundRequestStatus::completed,
                                      .expectedDate = QDateTime(QDate(2024, 3, 9), QTime(23, 30)),
                                      .notes = u""_s};
    if (withLines) request.items = QList<FulfillmentInboundItem>{{.productId = u"p1"_s, .expectedQuantity = 40}};
    return request;
}

class FulfillmentRepositoryTest : public ShipmentBackendTest {
protected:
    FulfillmentRepository edition;  // this edition's write refusal
    // The callable given here takes the place of the refusal. As it returns without throwing, a
    // write goes on to its own checks.
    FulfillmentRepository writable{[] {}};
};

}  // namespace

TEST_F(FulfillmentRepositoryTest, ReadsNameTheMerchantOnlyWhenGivenAndTheStockNever) {
    // Two replies for each path, one for the read without a merchant and one for the read with it.
    // The stock is read once and has one reply.
    backend.on("GET", u"/api/v1/fulfillment/products"_s).reply(200, productsAnswer).reply(200, productsAnswer);
    backend.on("GET", u"/api/v1/fulfillment/inbound-requests"_s).reply(200, inboundAnswer).reply(200, inboundAnswer);
    backend.on("GET", u"/api/v1/fulfillment/orders"_s).reply(200, ordersAnswer).reply(200, ordersAnswer);
    backend.on("GET", u"/api/v1/fulfillment/inventory"_s).reply(200, stockAnswer);
    // A space, a slash and a non-ASCII letter all need escaping in a URL, so the id matches only
    // if it comes through the request unharmed.
    const Query merchant{{u"merchant_id"_s, u"m 1/ü"_s}};
    const struct {
        const char* name;
        // Held as a callable so the request is made inside the loop. Were the reads run while the
        // table is built, the last recorded request would belong to the stock for every case.
        std::function<qsizetype()> read;
        Query query;
    } cases[] = {
        {"products for all", [&] { return waitForTask(edition.getProducts()).size(); }, {}},
        {"products of a merchant", [&] { return waitForTask(edition.getProducts(u"m 1/ü"_s)).size(); }, merchant},
        {"inbound for all", [&] { return waitForTask(edition.getInboundRequests()).size(); }, {}},
        {"inbound of a merchant", [&] { return waitForTask(edition.getInboundRequests(u"m 1/ü"_s)).size(); }, merchant},
        {"orders for all", [&] { return waitForTask(edition.getOrders()).size(); }, {}},
        {"orders of a merchant", [&] { return waitForTask(edition.getOrders(u"m 1/ü"_s)).size(); }, merchant},
        {"stock", [&] { return waitForTask(edition.getInventory()).size(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read(), 1) << "what is no object is skipped";
        EXPECT_EQ(backend.requests().last().query, c.query);
    }
}

TEST_F(FulfillmentRepositoryTest, ARowThatDoesNotReadFailsItsListAndBackendErrorsPassUnchanged) {
    // Three calls of getProducts below take these three replies in turn: a row without a weight, a
    // server error, then an object where a list belongs.
    backend.on("GET", u"/api/v1/fulfillment/products"_s)
        .reply(200, R"({"data":[{"id":"p1","merchant_id":"m1","sku":"S1","name":"n","created_at":"2024-03-05T09:07:00",
                        "updated_at":"2024-03-05T09:07:00"}]})")
        .reply(503, R"({"message":"down"})")
        .reply(200, R"({"data":{"rows":[]}})");
    try {
        waitForTask(edition.getProducts());
        // ADD_FAILURE records the failure without throwing, so a read that wrongly succeeds is
        // reported here and the test still goes on to the next reply.
        ADD_FAILURE() << "a product without weight read";
    } catch (const FormatError& error) {
        EXPECT_STREQ(error.what(), "Invalid fulfillment product weight");
    }
    // The 503 must surface as the backend's own exception type, neither turned into a FormatError
    // nor swallowed into an empty list.
    EXPECT_THROW(waitForTask(edition.getProducts()), BackendApiException);
    EXPECT_TRUE(waitForTask(edition.getProducts()).isEmpty()) << "data that is no list reads as none";
}

TEST_F(FulfillmentRepositoryTest, MerchantsAreTheFirst200ActiveOnesWithTheirProfilesLaidOverAndTheirOwnId) {
    // The rows lie one level deeper, under data.data, beside a page number. The nested profile
    // disagrees with its row on both keys: its store name must win over "old", while its id "u9"
    // must not replace "m1".
    backend.on("GET", u"/api/v1/profiles"_s)
        .reply(200, R"({"data":{"data":[{"id":"m1","store_name":"old","profile":{"id":"u9","store_name":"متجر النيل"}}],
                        "current_page":1}})");
    const QList<Json> merchants = waitForTask(edition.getMerchants());
    ASSERT_EQ(merchants.size(), 1);
    EXPECT_EQ(merchants[0]["id"], "m1");
    EXPECT_EQ(merchants[0]["store_name"], "متجر النيل");
    // Query is a list of pairs, so the comparison also fixes the order of the parameters and fails
    // on an extra one.
    EXPECT_EQ(backend.requests().last().query,
              (Query{{u"role"_s, u"merchant"_s}, {u"is_active"_s, u"true"_s}, {u"per_page"_s, u"200"_s}}));
}

TEST_F(FulfillmentRepositoryTest, InThisEditionEveryWriteIsRefusedFirstEvenWithoutLinesAndNothingIsSent) {
    // Each write comes with and without lines. The lineless ones prove the order of the checks: if
    // lines were looked at first, their error would be the English one about missing items.
    const std::function<void()> writes[] = {
        [&] { waitForTask(edition.createOrder(anOrder(true, std::nullopt))); },
        [&] { waitForTask(edition.createOrder(anOrder(false, std::nullopt))); },
        [&] { waitForTask(edition.createInboundRequest(anInbound(true))); },
        [&] { waitForTask(edition.createInboundRequest(anInbound(false))); },
    };
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "a write went through";
        } catch (const StateError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), editionRefusal);
        }
    }
    // Checked after the four attempts, so a request that went out before the refusal was raised
    // would show up here.
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(FulfillmentRepositoryTest, WhereWritesGoThroughALinelessWriteIsRefusedAndABodyCarriesOnlyItsKeys) {
    try {
        waitForTask(writable.createOrder(anOrder(false, std::nullopt)));
        ADD_FAILURE();
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(), "Order must contain at least one item");
    }
    try {
        waitForTask(writable.createInboundRequest(anInbound(false)));
        ADD_FAILURE();
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(), "Inbound request must contain items");
    }
    // The line check also has to come before the network: neither lineless write may have left a
    // request behind.
    EXPECT_TRUE(backend.requests().isEmpty());

    // The first reply wraps the order row from ordersAnswer, which gives the id "o1". The second
    // is a success without a data object, used by the second createOrder.
    backend.on("POST", u"/api/v1/fulfillment/orders"_s)
        .reply(201, QByteArray(R"({"data":)") + Json::parse(ordersAnswer)["data"][0].dump().c_str() + "}")
        .reply(201, R"({"message":"created"})");
    // The id comes from the answer; the "ignored" that anOrder put in must not survive.
    EXPECT_EQ(waitForTask(writable.createOrder(anOrder(true, u"اتصل قبلها"_s))).id, u"o1"_s);
    const RecordedRequest& sent = backend.requests().last();
    // Items carry product, quantity and price alone, and the keys of the order that anOrder fills
    // in beyond these are absent.
    EXPECT_THAT(sent.body, JsonIs(R"({"customer_name":"منى","customer_phone":"0100","customer_address":"12 شارع النيل",
                                      "city":"القاهرة","amount_to_collect":150.0,"notes":"اتصل قبلها",
                                      "items":[{"product_id":"p1","quantity":2,"price":75.0},
                                               {"product_id":"p2","quantity":1,"price":12.5}]})"));
    EXPECT_TRUE(sent.headers.value("idempotency-key").isEmpty());
    // The request has already gone out when the answer fails to read, which is why its body can
    // still be checked below.
    EXPECT_THROW(waitForTask(writable.createOrder(anOrder(true, std::nullopt))), TypeError)
        << "an answer without a data object has no id";
    EXPECT_THAT(backend.requests().last().body,
                JsonIs(R"({"customer_name":"منى","customer_phone":"0100","customer_address":"12 شارع النيل",
                           "city":"القاهرة","amount_to_collect":150.0,
                           "items":[{"product_id":"p1","quantity":2,"price":75.0},{"product_id":"p2","quantity":1,"price":12.5}]})"))
        << "no notes, no key";

    backend.on("POST", u"/api/v1/fulfillment/inbound-requests"_s).reply(201, R"({"data":{"id":"in9","merchant_id":"m1",
        "created_at":"2024-03-05T09:07:00","updated_at":"2024-03-05T09:07:00"}})");
    EXPECT_EQ(waitForTask(writable.createInboundRequest(anInbound(true))).id, u"in9"_s);
    // From 2024-03-09 23:30 only the day remains, and notes is sent as "" because it holds a
    // value, unlike the order above whose unset notes left no key.
    EXPECT_THAT(backend.requests().last().body,
                JsonIs(R"({"expected_date":"2024-03-09","notes":"","items":[{"product_id":"p1","expected_quantity":40}]})"));
}
