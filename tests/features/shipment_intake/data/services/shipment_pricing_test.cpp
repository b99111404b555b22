/*
 * Checks how a pricing session turns a stream of requests into quotes. A request restarts a wait,
 * the end of the wait starts a fetch, and only the reply to the newest fetch may change the quote
 * or the error. The fixture holds both ends by hand: ManualWait decides when a fetch starts, and a
 * gate in each Fetched decides when it is answered. Fetches are numbered in the order they start,
 * and answer and fail take that number, so replies can arrive out of order.
 */
#include "features/shipment_intake/data/services/shipment_pricing.h"
#include "framework/async/launch.h"
#include "framework/async/wait_for_task.h"
#include "support/gate.h"
#include "support/manual_wait.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

using namespace tarvo;

namespace {

// Tests usually vary the zone alone; the defaults keep the rest equal, so two calls with the same
// zone ask the same question.
ShipmentPricingInputs pricingInputs(qint64 zoneId, double weight = 1, double cod = 100) {
    return ShipmentPricingInputs{u"m1"_s, zoneId, weight, cod, u"standard"_s};
}

// A session whose fetches wait until the test answers them, over a wait the test ends by hand.
class PricingSessionTest : public ::testing::Test {
protected:
    struct Fetched {
        ShipmentPricingInputs inputs;
        test::Gate gate;
        Json answer;
        bool fails = false;
    };

    ManualWait wait;
    // The fetch coroutine keeps a reference to its entry while it is suspended. Each entry has its
    // own allocation, so later fetches joining the queue do not move it.
    std::deque<std::unique_ptr<Fetched>> fetched;
    int changes = 0;
    // Declared last and so destroyed first, because its callbacks use the wait, the queue and the
    // counter above.
    std::unique_ptr<ShipmentPricingSession> session = std::make_unique<ShipmentPricingSession>(
        [this](ShipmentPricingInputs inputs) -> QCoro::Task<Json> {
            Fetched& call = *fetched.emplace_back(std::make_unique<Fetched>());
            call.inputs = std::move(inputs);
            co_await call.gate;
            if (call.fails) throw std::runtime_error("quote refused");
            co_return call.answer;
        },
        wait.make(), [this] { ++changes; });

    // The reply is stored before the gate opens, since the waiting fetch resumes and reads it. The
    // tests look at the session straight after this call, without running an event loop.
    void answer(int index, const char* reply) {
        fetched[index]->answer = Json::parse(reply);
        fetched[index]->gate.open();
    }
    void fail(int index) {
        fetched[index]->fails = true;
        fetched[index]->gate.open();
    }
};

TEST(ShipmentPricingInputs, TheSignatureNamesTheQuestionToTheBackendsPrecision) {
    // Weight is written with three decimals and the cash amount with two. So 1.0004 becomes 1.000
    // and asks the same question as 1.0, while 1.001 and 100.01 ask new ones.
    EXPECT_EQ((ShipmentPricingInputs{u"m1"_s, 7, 1.25, 100, u"zazudiz"_s}.signature()), u"m1|7|1.250|100.00|zazudiz"_s);
    EXPECT_EQ(pricingInputs(7, 1.0004).signature(), pricingInputs(7, 1.0).signature());
    EXPECT_NE(pricingInputs(7, 1.001).signature(), pricingInputs(7, 1.0).signature());
    EXPECT_NE(pricingInputs(7, 1, 100.01).signature(), pricingInputs(7, 1, 100).signature());
}

TEST_F(PricingSessionTest, ABurstOfRequestsFetchesOnlyTheLastOnceTheWaitEnds) {
    session->request(pricingInputs(1));
    session->request(pricingInputs(2));
    session->request(pricingInputs(3));
    EXPECT_TRUE(fetched.empty());
    EXPECT_EQ(wait.restarts(), 3);
    EXPECT_EQ(session->lastInputs()->zoneId, 3);
    // The inputs match the last request, but no quote for them has arrived yet.
    EXPECT_FALSE(session->canSubmit(pricingInputs(3)));

    wait.elapse();
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0]->inputs.zoneId, 3);
    EXPECT_TRUE(session->isLoading());
    answer(0, R"({"final_cost":"45.5","base_cost":40})");
    EXPECT_FALSE(session->isLoading());
    ASSERT_TRUE(session->lastQuote());
    EXPECT_EQ(session->lastQuote()->finalCost, 45.5);
    EXPECT_EQ(session->lastQuote()->raw.at("base_cost"), 40);
    EXPECT_TRUE(session->canSubmit(pricingInputs(3)));
    // The quote held is for zone 3; having been requested earlier in the burst does not make zone
    // 2 submittable.
    EXPECT_FALSE(session->canSubmit(pricingInputs(2)));
    EXPECT_GT(changes, 0);
}

TEST_F(PricingSessionTest, ResolveNowDropsTheWaitingRequestAndAStaleReplyIsIgnored) {
    session->request(pricingInputs(1));
    wait.elapse();                              // fetch 0 for zone 1 runs
    session->request(pricingInputs(2));         // waiting
    bool resolved = false;
    // The session and the flag are parameters and not captures: parameters live in the coroutine's
    // frame, while captures would go with the temporary lambda at the end of this statement.
    launch([](ShipmentPricingSession& s, bool& done) -> QCoro::Task<> {
        co_await s.resolveNow(pricingInputs(3));
        done = true;
    }(*session, resolved), "test");
    // Zone 2 was still waiting and is never fetched; fetch 1 starts at once for zone 3 while fetch
    // 0 is still open.
    EXPECT_FALSE(wait.running());
    ASSERT_EQ(fetched.size(), 2u);
    EXPECT_EQ(fetched[1]->inputs.zoneId, 3);

    answer(0, R"({"final_cost":10})");          // older question: dropped, loading goes on
    EXPECT_TRUE(session->isLoading());
    EXPECT_FALSE(session->lastQuote());
    EXPECT_FALSE(resolved);

    answer(1, R"({"final_cost":30})");
    EXPECT_TRUE(resolved);
    EXPECT_EQ(session->lastQuote()->finalCost, 30);
    EXPECT_TRUE(session->canSubmit(pricingInputs(3)));

    // Fetch 2 asks for zone 4 and fetch 3 for zone 3 again; both are open when the older one
    // fails.
    session->request(pricingInputs(4));
    wait.elapse();
    session->request(pricingInputs(3));
    wait.elapse();
    fail(2);                                    // a stale failure is dropped too
    EXPECT_FALSE(session->lastError());
    EXPECT_TRUE(session->isLoading());
    answer(3, R"({"final_cost":31})");
    EXPECT_EQ(session->lastQuote()->finalCost, 31);
    EXPECT_FALSE(session->lastError());
}

TEST_F(PricingSessionTest, SubmitIsRefusedWhileLoadingAndAfterAFailureOfTheSameInputs) {
    session->request(pricingInputs(1));
    wait.elapse();
    answer(0, R"({"final_cost":20})");
    ASSERT_TRUE(session->canSubmit(pricingInputs(1)));

    session->request(pricingInputs(1));
    wait.elapse();
    EXPECT_FALSE(session->canSubmit(pricingInputs(1)));  // loading, though the held quote matches
    fail(1);
    EXPECT_TRUE(session->lastError());
    EXPECT_EQ(session->lastQuote()->finalCost, 20);     // the previous quote stays
    EXPECT_FALSE(session->canSubmit(pricingInputs(1)));

    session->request(pricingInputs(1));
    wait.elapse();
    EXPECT_FALSE(session->lastError());                 // cleared when a fetch starts
    answer(2, R"({"final_cost":21})");
    EXPECT_TRUE(session->canSubmit(pricingInputs(1)));
}

TEST_F(PricingSessionTest, AnAnswerWithoutAReadableFinalCostIsAFailedQuoteNotAFreeOne) {
    // No field, a null, a word, and a text that number parsers can read as infinity. A number in
    // text form is fine, as "45.5" in the burst test shows.
    for (const char* reply :
         {R"({})", R"({"final_cost":null})", R"({"final_cost":"free"})", R"({"final_cost":"inf"})"}) {
        SCOPED_TRACE(reply);
        session->request(pricingInputs(5));
        wait.elapse();
        // The session is kept from one reply to the next, so the newest fetch is the last in the
        // queue.
        answer(int(fetched.size()) - 1, reply);
        EXPECT_TRUE(session->lastError());
        EXPECT_FALSE(session->lastQuote());
        EXPECT_FALSE(session->canSubmit(pricingInputs(5)));
    }
}

TEST_F(PricingSessionTest, ASessionDestroyedWhileAFetchRunsIgnoresItsReply) {
    session->request(pricingInputs(1));
    wait.elapse();
    session->request(pricingInputs(2));
    // At this point fetch 0 is suspended at its gate and the request for zone 2 is still waiting.
    // Opening the gate afterwards must not reach the change callback.
    session.reset();
    EXPECT_FALSE(wait.running());  // the waiting request is dropped
    const int before = changes;
    answer(0, R"({"final_cost":20})");
    EXPECT_EQ(changes, before);
}

}  // namespace
