/*
 * Runs the merchant portal repository against a fake backend and checks both what it sends and
 * what it makes of the answers. Routes hold queued replies that are used up in order, one for each
 * request, so the order in which a test scripts them must match its calls. The reads take their
 * record from the "data" member of the answer, and errors from the backend or from the record
 * readers reach the caller. Confirming a return sheet is the one write, and its conditions are
 * checked before anything is sent.
 */
#include "features/dashboard/data/repositories/merchant_portal_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "features/dashboard/data/models/merchant_return_row.h"
#include "features/dashboard/data/models/merchant_returns_page.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"

#include <functional>

using namespace tarvo;

namespace {

using Query = QList<std::pair<QString, QString>>;

class MerchantPortalRepositoryTest : public ShipmentBackendTest {
protected:
    MerchantPortalRepository repository;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // Requests without a scripted reply get an empty data object, so tests that look only at
        // what was sent need no routes.
        backend.setDefaultReply(FakeReply(200, R"({"data":{}})"));
    }

    // A row able to confirm its sheet, changed by `change`.
    static MerchantReturnRow sheetRow(const std::function<void(MerchantReturnRow&)>& change = {}) {
        // The slash in the sheet id is deliberate: it shows whether the id is encoded when it
        // becomes part of a path.
        MerchantReturnRow row = MerchantReturnRow::fromJsonSafe(Json::parse(R"({"return_id":"R1","sheet_id":"S/1",
            "sheet_review_complete":true,"sheet_tracking_numbers":["A1","B2"]})"));
        // Calling an empty std::function throws, so the default argument has to be skipped.
        if (change) change(row);
        return row;
    }
};

}  // namespace

// A page holds 20 rows and the offset is the page times 20, so page 2 starts at 40; a negative
// page is raised to 0. The search comes before the stage in the arguments. Both are trimmed, and
// one that is blank is left out of the query instead of being sent empty.
TEST_F(MerchantPortalRepositoryTest, EachReadGoesToItsPathWithItsQuery) {
    const struct {
        const char* name;
        std::function<void(const MerchantPortalRepository&)> read;
        QByteArray rawPath;
        Query query;
    } cases[] = {
        {"page 0", [](const auto& r) { waitForTask(r.getReturnsPage(0, std::nullopt, std::nullopt)); },
         "/api/v1/merchant/returns", {{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}},
        {"page -1 reads page 0", [](const auto& r) { waitForTask(r.getReturnsPage(-1, std::nullopt, std::nullopt)); },
         "/api/v1/merchant/returns", {{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}},
        {"page 2", [](const auto& r) { waitForTask(r.getReturnsPage(2, std::nullopt, std::nullopt)); },
         "/api/v1/merchant/returns", {{u"limit"_s, u"20"_s}, {u"offset"_s, u"40"_s}}},
        {"a blank stage and an empty search", [](const auto& r) { waitForTask(r.getReturnsPage(0, u""_s, u"   "_s)); },
         "/api/v1/merchant/returns", {{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}},
        {"a stage and a padded search",
         [](const auto& r) { waitForTask(r.getReturnsPage(1, u"  123 "_s, u" inspected "_s)); },
         "/api/v1/merchant/returns",
         {{u"limit"_s, u"20"_s}, {u"offset"_s, u"20"_s}, {u"stage"_s, u"inspected"_s}, {u"search"_s, u"123"_s}}},
        {"a detail", [](const auto& r) { waitForTask(r.getReturnDetail(u"R1"_s)); }, "/api/v1/merchant/returns/R1", {}},
        {"a detail whose id holds a slash and a query",
         [](const auto& r) { waitForTask(r.getReturnDetail(u"R/1?x=1"_s)); },
         "/api/v1/merchant/returns/R%2F1%3Fx%3D1", {}},
        {"a detail without an id", [](const auto& r) { waitForTask(r.getReturnDetail(QString())); },
         "/api/v1/merchant/returns/", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded requests pile up over the cases, so the count is taken before each read to
        // prove that it sent exactly one.
        const auto before = backend.requests().size();
        c.read(repository);
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& sent = backend.requests().last();
        EXPECT_EQ(sent.method, "GET");
        // The raw path is compared because a decoded one would hide whether the slash and question
        // mark of an id were escaped.
        EXPECT_EQ(sent.rawPath, c.rawPath);
        EXPECT_EQ(sent.query, c.query);
    }
    // Percent-encoding leaves dots as they are, so this id would still act as a step to the parent
    // path; it is refused with an exception instead.
    EXPECT_THROW(waitForTask(repository.getReturnDetail(u".."_s)), std::invalid_argument);
}

TEST_F(MerchantPortalRepositoryTest, TheHomeDataAsksBothFiguresAtOnceAndReadsEachData) {
    const struct {
        const char* name;
        QByteArray summary;
        QByteArray payout;
    } shapes[] = {
        {"no data", R"({"found":true})", R"({"found":true})"},
        {"data a list", R"({"data":[{"found":true}]})", R"({"data":[]})"},
        {"found as text", R"({"data":{"found":"true"}})", R"({"data":{}})"},
    };
    // Holds back the first pair of replies until it is released, which makes it visible whether
    // the second request waits for the first answer.
    ReplyGate gate;
    FakeRoute& summaries = backend.on("GET", u"/api/v1/merchant/summary"_s);
    FakeRoute& payouts = backend.on("GET", u"/api/v1/merchant/payout-summary"_s);
    summaries.reply(FakeReply(200, R"({"data":{"found":true,"total_shipments":12,"in_delivery":"3"}})").heldBy(gate));
    payouts.reply(FakeReply(200, R"({"data":{"found":true,"open_balance":-250,"merchant_owes":250}})").heldBy(gate));
    // Queued behind the held pair, so each later call to getHomeData takes the next shape from
    // both routes.
    for (const auto& c : shapes) {
        summaries.reply(200, c.summary);
        payouts.reply(200, c.payout);
    }
    auto task = repository.getHomeData();
    // Neither answer has come, yet both requests are out.
    ASSERT_TRUE(backend.waitForRequest(2));
    // The two requests may arrive in either order, so the same check is made on both and neither
    // is tied to a path.
    EXPECT_TRUE(backend.requests()[0].query.isEmpty());
    EXPECT_TRUE(backend.requests()[1].query.isEmpty());
    gate.release();
    const MerchantPortalHomeData home = waitForTask(std::move(task));
    EXPECT_TRUE(home.summary.found);
    EXPECT_EQ(home.summary.totalShipments, 12);
    EXPECT_EQ(home.summary.inDelivery, 3);
    EXPECT_TRUE(home.payout.found);
    EXPECT_EQ(home.payout.openBalance, -250);

    for (const auto& c : shapes) {
        SCOPED_TRACE(c.name);
        const MerchantPortalHomeData read = waitForTask(repository.getHomeData());
        // Both halves fall back to their defaults: figures outside "data", a list as "data", and a
        // found flag that is text are all ignored.
        EXPECT_EQ(read, MerchantPortalHomeData{});
    }
}

// A failure of either request fails the whole call, so there is no home data with just one half
// filled. When both fail, the 300 ms delay on one reply settles which error comes first, and the
// status tells which one the caller got.
TEST_F(MerchantPortalRepositoryTest, TheHomeDataFailsWholeWithTheErrorThatCameFirst) {
    const struct {
        const char* name;
        FakeReply summary;
        FakeReply payout;
        int status;
    } cases[] = {
        {"the payout fails", FakeReply(200, R"({"data":{"found":true}})"), FakeReply(500, R"({"message":"x"})"), 500},
        {"the summary fails", FakeReply(403, R"({"message":"no"})"), FakeReply(200, R"({"data":{"found":true}})"), 403},
        {"the payout fails first",
         FakeReply(500, R"({"message":"late"})").delayedBy(std::chrono::milliseconds(300)),
         FakeReply(403, R"({"message":"early"})"), 403},
        {"the summary fails first", FakeReply(401, R"({"message":"early"})"),
         FakeReply(500, R"({"message":"late"})").delayedBy(std::chrono::milliseconds(300)), 401},
    };
    for (const auto& c : cases) {
        backend.on("GET", u"/api/v1/merchant/summary"_s).reply(c.summary);
        backend.on("GET", u"/api/v1/merchant/payout-summary"_s).reply(c.payout);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Caught by hand because the status is needed as well as the type; without the added
        // failure, a call that returned normally would pass unnoticed.
        try {
            waitForTask(repository.getHomeData());
            ADD_FAILURE() << "no failure";
        } catch (const BackendApiException& error) {
            EXPECT_EQ(error.status(), c.status);
        }
    }
}

// A detail that is not found is an ordinary result with its flag off, not an exception. An
// unreadable piece count does raise TypeError through the task, while 4.9 is cut to 4.
TEST_F(MerchantPortalRepositoryTest, ADetailThatIsNotFoundComesBackAndUnreadablePiecesFail) {
    backend.on("GET", u"/api/v1/merchant/returns/R1"_s)
        .reply(200, R"({"data":{"found":false}})")
        .reply(200, R"({"data":{"return_id":"R1","received_quantity":"4"}})")
        .reply(200, R"({"data":{"return_id":"R1","received_quantity":4.9}})");
    EXPECT_FALSE(waitForTask(repository.getReturnDetail(u"R1"_s)).found);
    EXPECT_THROW(waitForTask(repository.getReturnDetail(u"R1"_s)), TypeError);
    EXPECT_EQ(waitForTask(repository.getReturnDetail(u"R1"_s)).receivedQuantity, 4);

    backend.on("GET", u"/api/v1/merchant/returns"_s)
        .reply(200, R"({"data":{"rows":[{"return_id":"R2"}],"total":1,"has_more":true}})")
        .reply(200, R"({"rows":[{"return_id":"R2"}],"total":1})");
    const MerchantReturnsPage page = waitForTask(repository.getReturnsPage(0, std::nullopt, std::nullopt));
    EXPECT_EQ(page.rows.size(), 1);
    EXPECT_TRUE(page.hasMore);
    // The rows of this second reply lie outside "data", so they are ignored and the page equals a
    // default one.
    EXPECT_EQ(waitForTask(repository.getReturnsPage(0, std::nullopt, std::nullopt)), MerchantReturnsPage{});
}

// Three things are required together: a complete review, a sheet id and at least one tracking
// number. Each case takes away one of them from a row that could otherwise be confirmed.
TEST_F(MerchantPortalRepositoryTest, ASheetIsConfirmedOnlyWhenItsWholeReviewIsHere) {
    const struct {
        const char* name;
        std::function<void(MerchantReturnRow&)> change;
    } refused[] = {
        {"the review is not complete", [](MerchantReturnRow& row) { row.sheetReviewComplete = false; }},
        {"no sheet id", [](MerchantReturnRow& row) { row.sheetId.clear(); }},
        {"no tracking numbers", [](MerchantReturnRow& row) { row.sheetTrackingNumbers.clear(); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        try {
            waitForTask(repository.confirmReturnSheetReceipt(sheetRow(c.change)));
            ADD_FAILURE() << "no failure";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), "The complete return sheet must be reviewed before confirming receipt.");
        }
        // The refusal has to come before any request; nothing has been sent earlier in this test,
        // so the list must still be empty.
        EXPECT_TRUE(backend.requests().isEmpty());
    }

    // The route is given with a plain slash while the request carries %2F, so the fake backend
    // matches on the decoded path.
    backend.on("POST", u"/api/v1/return-sheets/S/1/confirm"_s)
        .reply(200, R"({"data":"whatever"})")
        .reply(422, R"({"message":"already confirmed"})");
    // Any successful answer is enough: the "data" here is a text and is not read as a record.
    waitForTask(repository.confirmReturnSheetReceipt(sheetRow()));
    ASSERT_EQ(backend.requests().size(), 1);
    const RecordedRequest& sent = backend.requests().last();
    EXPECT_EQ(sent.rawPath, "/api/v1/return-sheets/S%2F1/confirm");
    // The body carries the tracking numbers of the reviewed sheet in their order; the sheet itself
    // is named only in the path.
    EXPECT_THAT(sent.body, JsonIs(R"({"tracking_numbers":["A1","B2"]})"));
    EXPECT_TRUE(sent.headers.value("Idempotency-Key").isEmpty());

    // Takes the queued 422, whose error must reach the caller.
    EXPECT_THROW(waitForTask(repository.confirmReturnSheetReceipt(sheetRow())), BackendApiException);
}
