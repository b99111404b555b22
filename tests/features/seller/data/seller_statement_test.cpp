/*
 * Checks how statement rows are sent in chunks and how the answers become one result. The first
 * two tests pass 1234 rows to SellerRepository::statement and follow the chunk sizes, row order,
 * progress and the stop on an error. The last one works on SellerStatementResult alone, first
 * reading odd answers and then merging two of them. In a merge, counts and amounts are added up
 * and the lines are joined in chunk order.
 */
#include "features/seller/data/models/seller_statement.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

// Index i gets row number i + 2 and key A-i, so a lost or misplaced row shows in its numbers.
QList<SellerStatementRow> numberedRows(int count) {
    QList<SellerStatementRow> rows;
    for (int i = 0; i < count; ++i) rows.append({.row = i + 2, .outcome = u"delivered"_s, .keys = {u"A-"_s + QString::number(i)}});
    return rows;
}

class SellerStatementTest : public ShipmentBackendTest {
protected:
    FakeRoute& statements = backend.on("POST", u"/api/v1/seller/statements"_s);

    // Returns the bodies of all statement requests recorded so far, not just those of the last
    // run, so a test with several runs must note the size before each.
    QList<Json> sentBodies() const {
        QList<Json> bodies;
        for (const RecordedRequest& request : backend.requestsTo("POST", u"/api/v1/seller/statements"_s))
            bodies << jsonOf(request.body);
        return bodies;
    }
};

}  // namespace

TEST_F(SellerStatementTest, RowsGoInChunksOneAfterAnotherWithTheirProgress) {
    // A preview is cut at 500 rows and an apply at 150: 1234 is 2 x 500 + 234, or 8 x 150 + 34.
    // Each progress list is the running sum of its chunk sizes.
    const struct {
        const char* name;
        bool dryRun;
        std::optional<QString> carrier;
        QList<int> chunkSizes;
        QList<int> progress;
    } cases[] = {
        {"a preview of 1234 rows", true, std::nullopt, {500, 500, 234}, {500, 1000, 1234}},
        {"their apply", false, u"c1"_s, {150, 150, 150, 150, 150, 150, 150, 150, 34},
         {150, 300, 450, 600, 750, 900, 1050, 1200, 1234}},
    };
    statements.reply(200, R"({"data":{"summary":{"deliver":3,"collected":"10.5","fees":2},"rows":[{"row":2,"action":"deliver"}]}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The preview leaves three bodies behind, so those of the apply start at index 3.
        const qsizetype before = sentBodies().size();
        QList<int> reported;
        const SellerStatementResult result = waitForTask(SellerRepository().statement(
            c.carrier, c.dryRun,
            [&](int done, int total) {
                EXPECT_EQ(total, 1234);
                reported << done;
            },
            numberedRows(1234)));
        const QList<Json> bodies = sentBodies().mid(before);
        ASSERT_EQ(bodies.size(), c.chunkSizes.size());
        // Follows the row number each chunk should begin with: 2, 502 and 1002 for the preview.
        int next = 2;
        for (qsizetype at = 0; at < bodies.size(); ++at) {
            const Json& body = bodies[at];
            EXPECT_EQ(body.contains("carrier_id"), c.carrier.has_value());
            if (c.carrier) EXPECT_EQ(body["carrier_id"], "c1");
            EXPECT_EQ(body["dry_run"], c.dryRun);
            ASSERT_EQ(int(body["rows"].size()), c.chunkSizes[at]);
            EXPECT_EQ(body["rows"][0]["row"], next) << "the chunks keep the rows' order";
            next += c.chunkSizes[at];
        }
        EXPECT_EQ(reported, c.progress);
        // The same answer is repeated for each chunk, so 3 chunks count 9 and 9 chunks count 27.
        EXPECT_EQ(result.count(u"deliver"_s), 3 * c.chunkSizes.size()) << "counters add up over the chunks";
        EXPECT_EQ(result.lines.size(), c.chunkSizes.size());
        EXPECT_DOUBLE_EQ(result.collected, 10.5 * c.chunkSizes.size());
    }
    // Fixes the form of a whole row: fields that numberedRows leaves unset do not appear.
    EXPECT_THAT(sentBodies().first()["rows"][0], JsonIs(R"({"row":2,"outcome":"delivered","keys":["A-0"]})"));
}

TEST_F(SellerStatementTest, AFailingChunkEndsTheRunWithItsError) {
    // Two chunks succeed and the third is refused, out of the nine that an apply of 1234 rows
    // needs.
    statements.reply(200, R"({"data":{"summary":{"deliver":150}}})")
        .reply(200, R"({"data":{"summary":{"deliver":150}}})")
        .reply(422, R"({"message":"carrier sheet locked"})");
    QList<int> reported;
    EXPECT_THROW(waitForTask(SellerRepository().statement(u"c1"_s, false, [&](int done, int) { reported << done; },
                                                          numberedRows(1234))),
                 BackendApiException);
    // A chunk is reported only once it has succeeded, so the refused one adds no 450.
    EXPECT_EQ(reported, (QList<int>{150, 300}));
    EXPECT_EQ(sentBodies().size(), 3) << "nothing is sent after the failure";
}

TEST(SellerStatementResult, AnswersReadTolerantlyAndMergeInChunkOrder) {
    const SellerStatementResult first = SellerStatementResult::fromJson(Json::parse(R"({
        "summary":{"deliver":"3","return":2.9,"collected":"n/a","fees":"12.5","odd":"many"},
        "rows":[{"row":"4","action":"unmatched","status_text":"  Lost  ","matched_by":" "},
                {"row":5,"action":7,"shipment":{"tracking_number":"AWB-5","customer_name":"Mona"},"matched_by":"phone"},
                "junk",{"action":"error","error":"  "}]})"));
    using Counts = QList<std::pair<QString, qint64>>;
    // The amounts collected and fees are kept out of the counts. The rest stay in the order of the
    // answer, unknown names included: "3" reads as 3, 2.9 is cut to 2, and "many" gives 0 but
    // keeps its entry.
    EXPECT_EQ(first.counts, (Counts{{u"deliver"_s, 3}, {u"return"_s, 2}, {u"odd"_s, 0}}));
    EXPECT_EQ(first.collected, 0) << "an amount that does not read is 0";
    EXPECT_EQ(first.fees, 12.5);
    // Only "junk" is dropped; the last object counts as a line although it has no row number.
    ASSERT_EQ(first.lines.size(), 3);
    EXPECT_EQ(first.lines[0].row, 4);
    EXPECT_EQ(first.lines[0].statusText, u"Lost"_s);
    EXPECT_EQ(first.lines[0].matchedBy, std::nullopt);
    EXPECT_TRUE(first.lines[0].isProblem());
    EXPECT_EQ(first.lines[1].action, u"7"_s);
    EXPECT_FALSE(first.lines[1].isProblem()) << "an action the page does not know is no problem";
    EXPECT_EQ(first.lines[1].shipment->trackingNumber, u"AWB-5"_s);
    EXPECT_EQ(first.lines[2].error, std::nullopt);
    // The action "error" makes a problem even when its error text is blank and reads as none.
    EXPECT_TRUE(first.lines[2].isProblem());

    const SellerStatementResult second = SellerStatementResult::fromJson(
        Json::parse(R"({"summary":{"no_change":1,"deliver":3,"fees":1},"rows":[{"row":9,"action":"deliver"}]})"));
    const SellerStatementResult merged = SellerStatementResult::merge({first, second});
    // Names keep the place where they were first seen: deliver stays in front with 3 + 3 = 6, and
    // no_change joins at the end.
    EXPECT_EQ(merged.counts, (Counts{{u"deliver"_s, 6}, {u"return"_s, 2}, {u"odd"_s, 0}, {u"no_change"_s, 1}}));
    // Asking for a name that was never counted gives 0.
    EXPECT_EQ(merged.count(u"already"_s), 0);
    ASSERT_EQ(merged.lines.size(), 4);
    EXPECT_EQ(merged.lines.last().row, 9);
    EXPECT_EQ(merged.fees, 13.5);

    // Covers members of the wrong kind, a list for summary and an object for rows, and an answer
    // that is itself a list.
    for (const char* empty : {"{}", R"({"summary":[1],"rows":{"row":1}})", "[]"}) {
        const SellerStatementResult none = SellerStatementResult::fromJson(Json::parse(empty));
        EXPECT_TRUE(none.counts.isEmpty() && none.lines.isEmpty()) << empty;
        EXPECT_EQ(none.collected, 0);
    }
}
