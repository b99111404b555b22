/*
 * Checks the requests LaravelFulfillmentApi sends and how it shapes the answers. A table test
 * covers one request and one answer per row: lists lose whatever is not an object, created records
 * are taken from "data", and merchants are flattened. A second test feeds inventoryReport broken
 * summaries, each from a fresh backend, and expects the same FormatError every time. The JSON
 * constants come in pairs of a raw answer and its expected result, so the two have to be changed
 * together.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_fulfillment_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/utils/format_error.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace laravel_fulfillment_api_test {
LaravelFulfillmentApi api(LaravelTarvoBackend& backend) { return LaravelFulfillmentApi(backend); }

const char* const kRowsAnswer = R"({"data": [{"id": "r1", "name": "عطر"}, "not a row", {"id": "r2"}], "last_page": 2})";
const char* const kRows = R"([{"id": "r1", "name": "عطر"}, {"id": "r2"}])";
// merchants() takes no arguments, so this whole query is fixed inside it; the text also pins the
// order of the parameters.
const char* const kMerchantQuery = "role=merchant&is_active=true&per_page=200";
// The id inside "profile" differs from the outer one on purpose, to show which of them wins when
// the two are merged.
const char* const kMerchantRows = R"([{"id": "m1", "profile": {"id": "u1", "name": "متجر"}}, 3, {"id": "m2"}])";
// The name is lifted out of "profile", but the outer id m1 is kept over the inner u1, and
// "profile" itself stays. The bare 3 is dropped, and m2, having no profile, is left as it was.
const char* const kFlatMerchants = R"([{"id": "m1", "profile": {"id": "u1", "name": "متجر"}, "name": "متجر"}, {"id": "m2"}])";
// Has all four parts that inventoryReport asks for: summary and order_stats as objects,
// by_merchant and top_products as lists.
const char* const kSummary =
    R"({"summary": {"products": 12}, "by_merchant": [], "top_products": [{"sku": "A-1"}], "order_stats": {"open": 2}})";

// Joins text without checking it, so the argument may also carry something after its first value,
// which then lands beside "data".
QByteArray underData(const char* json) { return QByteArray(R"({"data": )") + json + "}"; }

class LaravelFulfillmentApiTest : public LaravelBackendTest {};

TEST(LaravelFulfillmentApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    const auto merchantsAsList = underData(kMerchantRows);
    // The inner call gives {"data": [...]}, and the text added to it is wrapped again, so the
    // result is {"data": {"data": [...]}, "x": 1}: the rows sit one level deeper, as in a paged
    // answer.
    const auto merchantsInPage = underData(underData(kMerchantRows) + R"(, "x": 1)");
    const auto wrappedSummary = underData(kSummary);
    expectApiRequests({
        {.name = "products with filters, nulls left out",
         .call = [](auto& b) {
             // The null merchant_id must leave no trace in the query, while true is sent as a
             // word.
             return resultJson(api(b).products(Json{{"sku", "A-1"}, {"merchant_id", nullptr}, {"low_stock", true}}));
         },
         .method = "GET", .rawPath = "/api/v1/fulfillment/products", .rawQuery = "sku=A-1&low_stock=true",
         .answer = kRowsAnswer, .result = kRows},
        {.name = "products without filters", .call = [](auto& b) { return resultJson(api(b).products()); },
         .method = "GET", .rawPath = "/api/v1/fulfillment/products", .answer = R"({"data": {"rows": []}})",
         .result = "[]"},
        {.name = "inventory", .call = [](auto& b) { return resultJson(api(b).inventory(Json{{"warehouse_id", 3}})); },
         .method = "GET", .rawPath = "/api/v1/fulfillment/inventory", .rawQuery = "warehouse_id=3",
         .answer = kRowsAnswer, .result = kRows},
        {.name = "inboundRequests",
         .call = [](auto& b) { return resultJson(api(b).inboundRequests(Json{{"status", "pending"}})); },
         .method = "GET", .rawPath = "/api/v1/fulfillment/inbound-requests", .rawQuery = "status=pending",
         .answer = kRowsAnswer, .result = kRows},
        {.name = "createInboundRequest",
         .call = [](auto& b) {
             return resultJson(api(b).createInboundRequest(Json{{"product_id", "pr1"}, {"quantity", 40}, {"note", "شحنة"}}));
         },
         .method = "POST", .rawPath = "/api/v1/fulfillment/inbound-requests",
         .body = R"({"product_id": "pr1", "quantity": 40, "note": "شحنة"})", .answer = R"({"data": {"id": "in1"}})",
         .result = R"({"id": "in1"})"},
        {.name = "orders",
         .call = [](auto& b) { return resultJson(api(b).orders(Json{{"status", "new"}, {"page", 1}})); },
         .method = "GET", .rawPath = "/api/v1/fulfillment/orders", .rawQuery = "status=new&page=1",
         .answer = kRowsAnswer, .result = kRows},
        {.name = "createOrder answered without a data object",
         .call = [](auto& b) {
             // The answer holds the order under "order" and has no "data", so the result is an
             // empty object and not the whole answer. The nested items list has to reach the
             // server unchanged.
             return resultJson(api(b).createOrder(
                 Json::parse(R"({"merchant_id": "m1", "items": [{"product_id": "pr1", "quantity": 2}]})")));
         },
         .method = "POST", .rawPath = "/api/v1/fulfillment/orders",
         .body = R"({"merchant_id": "m1", "items": [{"product_id": "pr1", "quantity": 2}]})",
         .answer = R"({"order": {"id": "o1"}})", .result = "{}"},
        {.name = "merchants listed under data", .call = [](auto& b) { return resultJson(api(b).merchants()); },
         .method = "GET", .rawPath = "/api/v1/profiles", .rawQuery = kMerchantQuery, .answer = merchantsAsList,
         .result = kFlatMerchants},
        {.name = "merchants inside a page object", .call = [](auto& b) { return resultJson(api(b).merchants()); },
         .method = "GET", .rawPath = "/api/v1/profiles", .rawQuery = kMerchantQuery, .answer = merchantsInPage,
         .result = kFlatMerchants},
        {.name = "merchants of a page without rows", .call = [](auto& b) { return resultJson(api(b).merchants()); },
         .method = "GET", .rawPath = "/api/v1/profiles", .rawQuery = kMerchantQuery,
         .answer = R"({"data": {"total": 0}})", .result = "[]"},
        {.name = "inventoryReport returns a complete summary unchanged",
         .call = [](auto& b) { return resultJson(api(b).inventoryReport()); }, .method = "GET",
         .rawPath = "/api/v1/reports/inventory-summary", .answer = wrappedSummary, .result = kSummary},
    });
}

// A summary with a missing or mistyped part must be refused as a whole and not filled up with
// defaults, which would look like a real report with no stock.
TEST_F(LaravelFulfillmentApiTest, AnIncompleteInventorySummaryFailsWithAFormatError) {
    // In the fourth answer order_stats is present but null, which counts as unusable just like a
    // missing part. In the last one "data" is a list where an object is needed.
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
        FakeBackend caseBackend;
        caseBackend.on("GET", "/api/v1/reports/inventory-summary").reply(200, answer);
        LaravelTarvoBackend caseClient(caseBackend.baseUrl(), store, std::chrono::seconds(30));
        // Written out instead of using EXPECT_THROW so that the message can be checked as well. An
        // exception of another type is not caught here and fails the test.
        try {
            waitForTask(LaravelFulfillmentApi(caseClient).inventoryReport());
            // Reached only when the call returns normally; without it, an accepted bad summary
            // would pass silently.
            ADD_FAILURE() << "no exception";
        } catch (const FormatError& error) {
            // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
            EXPECT_STREQ(error.what(), "Invalid warehouse summary response");
        }
    }
}

}  // namespace laravel_fulfillment_api_test
