/*
 * Checks the requests of the fulfillment API and how their answers are shaped, then how the
 * inventory report rejects an incomplete summary. In the request table list methods return only
 * object rows, create methods return the data object or an empty one, and merchants() also
 * flattens each row's profile. inventoryReport() is stricter: it throws a FormatError instead of
 * falling back to an empty value, which the second test pins with a new client and fake backend
 * for each answer.
 */
#include "core/network/laravel/laravel_fulfillment_api.h"

#include "core/utils/format_error.h"

#include "api_request_table.h"
#include "laravel_backend_fixture.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {
LaravelFulfillmentApi api(LaravelTarvoBackend& backend) { return LaravelFulfillmentApi(backend); }

const char* const kRowsAnswer = R"({"data": [{"id": "r1", "name": "عطر"}, "not a row", {"id": "r2"}], "last_page": 2})";
const char* const kRows = R"([{"id": "r1", "name": "عطر"}, {"id": "r2"}])";
// merchants() is called without arguments, so it has to supply this whole query by itself, the
// page size of 200 included.
const char* const kMerchantQuery = "role=merchant&is_active=true&per_page=200";
const char* const kMerchantRows = R"([{"id": "m1", "profile": {"id": "u1", "name": "متجر"}}, 3, {"id": "m2"}])";
// The number 3 is gone, m1 keeps its own id while taking the name from its profile, and m2 has no
// profile and stays as it was.
const char* const kFlatMerchants = R"([{"id": "m1", "profile": {"id": "u1", "name": "متجر"}, "name": "متجر"}, {"id": "m2"}])";
const char* const kSummary =
    R"({"summary": {"products": 12}, "by_merchant": [], "top_products": [{"sku": "A-1"}], "order_stats": {"open": 2}})";

// Splices text without parsing it, so the argument must give valid JSON once the closing brace is
// added.
QByteArray underData(const char* json) { return QByteArray(R"({"data": )") + json + "}"; }

// GoogleTest wants all tests of a suite to share one fixture class, so the TEST_F below needs a
// suite name apart from the plain TEST.
class LaravelFulfillmentApiTest : public LaravelBackendTest {};
}  // namespace

TEST(LaravelFulfillmentApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    const auto merchantsAsList = underData(kMerchantRows);
    // The extra field is appended after the inner object's brace, so the outer wrapping gives
    // {"data": {"data": [...]}, "x": 1}, with the rows one level deeper than in the plain list.
    const auto merchantsInPage = underData(underData(kMerchantRows) + R"(, "x": 1)");
    const auto wrappedSummary = underData(kSummary);
    // merchants() must find its rows both directly under data and one level deeper, and a page
    // object without rows gives []. createOrder is answered with order instead of data, so the
    // caller gets {} and not the order.
    expectApiRequests({
        {"products with filters, nulls left out",
         [](auto& b) { return resultJson(api(b).products(Json{{"sku", "A-1"}, {"merchant_id", nullptr}, {"low_stock", true}})); },
         "GET", "/api/v1/fulfillment/products", "sku=A-1&low_stock=true", "", kRowsAnswer, kRows},
        {"products without filters", [](auto& b) { return resultJson(api(b).products()); }, "GET",
         "/api/v1/fulfillment/products", "", "", R"({"data": {"rows": []}})", "[]"},
        {"inventory", [](auto& b) { return resultJson(api(b).inventory(Json{{"warehouse_id", 3}})); }, "GET",
         "/api/v1/fulfillment/inventory", "warehouse_id=3", "", kRowsAnswer, kRows},
        {"inboundRequests", [](auto& b) { return resultJson(api(b).inboundRequests(Json{{"status", "pending"}})); }, "GET",
         "/api/v1/fulfillment/inbound-requests", "status=pending", "", kRowsAnswer, kRows},
        {"createInboundRequest",
         [](auto& b) {
             return resultJson(api(b).createInboundRequest(Json{{"product_id", "pr1"}, {"quantity", 40}, {"note", "شحنة"}}));
         },
         "POST", "/api/v1/fulfillment/inbound-requests", "", R"({"product_id": "pr1", "quantity": 40, "note": "شحنة"})",
         R"({"data": {"id": "in1"}})", R"({"id": "in1"})"},
        {"orders", [](auto& b) { return resultJson(api(b).orders(Json{{"status", "new"}, {"page", 1}})); }, "GET",
         "/api/v1/fulfillment/orders", "status=new&page=1", "", kRowsAnswer, kRows},
        {"createOrder answered without a data object",
         [](auto& b) {
             return resultJson(api(b).createOrder(
                 Json::parse(R"({"merchant_id": "m1", "items": [{"product_id": "pr1", "quantity": 2}]})")));
         },
         "POST", "/api/v1/fulfillment/orders", "", R"({"merchant_id": "m1", "items": [{"product_id": "pr1", "quantity": 2}]})",
         R"({"order": {"id": "o1"}})", "{}"},
        {"merchants listed under data", [](auto& b) { return resultJson(api(b).merchants()); }, "GET", "/api/v1/profiles",
         kMerchantQuery, "", merchantsAsList, kFlatMerchants},
        {"merchants inside a page object", [](auto& b) { return resultJson(api(b).merchants()); }, "GET",
         "/api/v1/profiles", kMerchantQuery, "", merchantsInPage, kFlatMerchants},
        {"merchants of a page without rows", [](auto& b) { return resultJson(api(b).merchants()); }, "GET",
         "/api/v1/profiles", kMerchantQuery, "", R"({"data": {"total": 0}})", "[]"},
        {"inventoryReport returns a complete summary unchanged", [](auto& b) { return resultJson(api(b).inventoryReport()); },
         "GET", "/api/v1/reports/inventory-summary", "", "", wrappedSummary, kSummary},
    });
}

TEST_F(LaravelFulfillmentApiTest, AnIncompleteInventorySummaryFailsWithAFormatError) {
    // Each answer breaks one demand: summary and order_stats must be objects, by_merchant a list,
    // top_products present, and all four must sit in an object under data.
    const QByteArray answers[] = {
        underData(R"({"summary": {}, "by_merchant": [], "order_stats": {}})"),                      // no top products
        underData(R"({"summary": [], "by_merchant": [], "top_products": [], "order_stats": {}})"),  // summary a list
        underData(R"({"summary": {}, "by_merchant": {}, "top_products": [], "order_stats": {}})"),  // by merchant an object
        underData(R"({"summary": {}, "by_merchant": [], "top_products": [], "order_stats": null})"),
        kSummary,  // complete, but not under "data"
        underData("[]"),
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.toStdString());
        // inventoryReport() fixes the path, so each answer gets a backend of its own; declared
        // before the client, it is also destroyed after it.
        FakeBackend caseBackend;
        caseBackend.on("GET", "/api/v1/reports/inventory-summary").reply(200, answer);
        LaravelTarvoBackend caseClient(caseBackend.baseUrl(), store, std::chrono::seconds(30));
        try {
            // The temporary API object lives until the full expression ends, so it is still there
            // while the task is waited for.
            waitForTask(LaravelFulfillmentApi(caseClient).inventoryReport());
            ADD_FAILURE() << "no exception";
        } catch (const FormatError& error) {
            EXPECT_STREQ(error.what(), "Invalid warehouse summary response");
        }
    }
}
