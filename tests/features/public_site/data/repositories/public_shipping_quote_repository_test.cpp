/*
 * Checks how the public quote repository forms its two GET requests and reads the answers for
 * shipping zones and quotes. A table holds the call, the expected raw path and query, the canned
 * answer and the expected text; the loop runs a case on its own backend, then checks request and
 * result. Results are flattened to strings so that zone lists and quotes fit one table. A last
 * test covers a refused request, which must come out as a typed backend error.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "features/public_site/data/repositories/public_shipping_quote_repository.h"
#include "framework/async/wait_for_task.h"
#include "support/auth_fixture.h"
#include "support/http/single_request_check.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace {

using PublicQuoteRepositoryTest = AuthTest;

// Joins zones as id:name in list order, such as "7:Giza,2:Cairo", so a changed order fails the
// comparison. An empty list gives an empty string.
QString zonesText(const QList<PublicShippingZone>& zones) {
    QStringList parts;
    for (const PublicShippingZone& zone : zones) parts << QString::number(zone.zoneId) + u":"_s + zone.zoneName;
    return parts.join(u","_s);
}

// Gives name|extra fee|final cost. QString::number drops a needless fraction, so 12.5 and 80
// become "Giza|12.5|80".
QString quoteText(const PublicShippingQuote& quote) {
    return quote.zoneName + u"|"_s + QString::number(quote.extraWeightFee) + u"|"_s + QString::number(quote.finalCost);
}

}  // namespace

TEST_F(PublicQuoteRepositoryTest, RequestsAndReadsTheZonesAndTheQuote) {
    struct Case {
        const char* name;
        // The lambdas capture nothing and take the repository by reference, so it has to outlive
        // the returned task.
        std::function<QCoro::Task<QString>(const PublicShippingQuoteRepository&)> call;
        QByteArray rawPath;
        QByteArray rawQuery;
        QByteArray answer;
        const char* result;  // nullptr: the call fails
    };
    const Case cases[] = {
        {"zones in order, integer part of the id, non-objects skipped",
         [](const PublicShippingQuoteRepository& r) -> QCoro::Task<QString> {
             co_return zonesText(co_await r.getZones(u"TARVO"_s));
         },
         "/api/v1/public/zones", "company_code=TARVO",
         R"({"data":[{"zone_id":7.9,"zone_name":"Giza"},"x",{"zone_id":2,"zone_name":"Cairo"}]})", "7:Giza,2:Cairo"},
        {"zones without a list",
         [](const PublicShippingQuoteRepository& r) -> QCoro::Task<QString> {
             // An object in place of the list gives no zones, not a failure, so the expected text
             // is empty and not nullptr.
             co_return zonesText(co_await r.getZones(u"FAST"_s));
         },
         "/api/v1/public/zones", "company_code=FAST", R"({"data":{"zone_id":1}})", ""},
        {"a zone without its name fails the list",
         [](const PublicShippingQuoteRepository& r) -> QCoro::Task<QString> {
             // One bad zone fails the whole call; the list is not returned with that zone left
             // out.
             co_return zonesText(co_await r.getZones(u"TARVO"_s));
         },
         "/api/v1/public/zones", "company_code=TARVO", R"({"data":[{"zone_id":1},{"zone_id":"2","zone_name":"B"}]})",
         nullptr},
        {"a whole weight goes with one fraction digit",
         [](const PublicShippingQuoteRepository& r) -> QCoro::Task<QString> {
             // The weight 1.0 must be sent as "1.0", not "1". The raw query is compared, so the
             // parameter order counts as well.
             co_return quoteText(co_await r.getQuote(u"TARVO"_s, 4, 1.0));
         },
         "/api/v1/public/quote", "zone_id=4&weight=1.0&company_code=TARVO",
         R"({"data":{"zone_name":"Giza","extra_weight_fee":12.5,"final_cost":80,"company_name":null,"weight_kg":1}})",
         "Giza|12.5|80"},
        {"a fraction goes as typed; absent and null figures read as zero",
         [](const PublicShippingQuoteRepository& r) -> QCoro::Task<QString> {
             // The data object has no zone name or final cost and a null extra fee, which reads as
             // an empty name and two zeros: "|0|0".
             co_return quoteText(co_await r.getQuote(u"TARVO"_s, 4, 2.5));
         },
         "/api/v1/public/quote", "zone_id=4&weight=2.5&company_code=TARVO", R"({"data":{"extra_weight_fee":null}})",
         "|0|0"},
        {"a figure given as text fails the quote",
         [](const PublicShippingQuoteRepository& r) -> QCoro::Task<QString> {
             co_return quoteText(co_await r.getQuote(u"TARVO"_s, 4, 0.1));
         },
         "/api/v1/public/quote", "zone_id=4&weight=0.1&company_code=TARVO", R"({"data":{"base_cost":"10"}})", nullptr},
        {"a quote without a data object fails",
         [](const PublicShippingQuoteRepository& r) -> QCoro::Task<QString> {
             // 100 goes out as "100.0". The answer's data is a list, which fails the quote,
             // although zones accept a wrong shape as empty.
             co_return quoteText(co_await r.getQuote(u"TARVO"_s, 4, 100));
         },
         "/api/v1/public/quote", "zone_id=4&weight=100.0&company_code=TARVO", R"({"data":[1]})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend per case keeps the single request check from counting the requests of earlier
        // cases.
        FakeBackend& caseBackend = backendForCase();
        caseBackend.on("GET", QString::fromLatin1(c.rawPath)).reply(200, c.answer);
        const PublicShippingQuoteRepository repository;
        // Stays empty when the call throws, which keeps a failure apart from a success with empty
        // text.
        std::optional<QString> result;
        try {
            result = waitForTask(c.call(repository));
        } catch (const std::exception&) {
        }
        // Runs for failing cases too: the request must have been sent correctly even when its
        // answer cannot be read.
        expectSingleRequest(caseBackend, {.method = "GET", .rawPath = c.rawPath, .rawQuery = c.rawQuery, .body = {}});
        if (c.result)
            EXPECT_EQ(result, QString::fromUtf8(c.result));
        else
            EXPECT_FALSE(result.has_value());
    }
}

// The table accepts any standard exception as a failure, so the exact type for a 503 is checked
// here.
TEST_F(PublicQuoteRepositoryTest, ARefusedRequestComesOutAsTheBackendError) {
    backend.on("GET", u"/api/v1/public/zones"_s).reply(503, R"({"message":"down"})");
    const PublicShippingQuoteRepository repository;
    EXPECT_THROW(waitForTask(repository.getZones(u"TARVO"_s)), BackendApiException);
}
