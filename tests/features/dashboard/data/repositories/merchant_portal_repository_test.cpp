#include "features/dashboard/data/repositories/merchant_portal_repository.h"

#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/reply_gate.h"

using namespace tarvo;

namespace {

class MerchantPortalRepositoryTest : public ShipmentBackendTest {};

}  // namespace

TEST_F(MerchantPortalRepositoryTest, TheHomeDataIsBothAnswersReadTogetherAndEitherFailureFailsIt) {
    ReplyGate gate;
    backend.on("GET", u"/api/v1/merchant/summary"_s)
        .reply(FakeReply(200, R"({"data":{"found":true,"in_delivery":"3"}})").heldBy(gate))
        .reply(500, R"({"message":"down"})");
    backend.on("GET", u"/api/v1/merchant/payout-summary"_s)
        .reply(200, R"({"data":{"found":true,"awaiting_payout_count":2,"awaiting_payout_amount":"900.5",
                                "released_unpaid_count":1,"released_unpaid_amount":100,
                                "last_paid_at":"2024-05-01T10:00:00Z","last_paid_amount":null}})");
    QCoro::Task<MerchantPortalHomeData> read = MerchantPortalRepository().getHomeData();
    // Both are out before the first has answered.
    ASSERT_TRUE(backend.waitForRequest(2));
    gate.release();
    const MerchantPortalHomeData home = waitForTask(std::move(read));
    EXPECT_TRUE(home.summary.found);
    EXPECT_EQ(home.summary.inDelivery, 3);
    EXPECT_TRUE(home.payout.found);
    EXPECT_EQ(home.payout.awaitingPayoutCount, 2);
    EXPECT_EQ(home.payout.awaitingPayoutAmount, 900.5);
    EXPECT_EQ(home.payout.releasedUnpaidAmount, 100);
    ASSERT_TRUE(home.payout.lastPaidAt.has_value());
    EXPECT_EQ(home.payout.lastPaidAt->toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(home.payout.lastPaidAmount, std::nullopt);

    EXPECT_THROW(waitForTask(MerchantPortalRepository().getHomeData()), std::exception);
}

TEST(MerchantPortalHomeData, OnlyAnAnswerThatSaysFoundIsReadAndAnUnreadableLastPaymentIsZero) {
    const struct {
        const char* name;
        const char* answer;
        bool found;
        std::optional<double> lastPaid;
    } cases[] = {
        {"found", R"({"found":true,"last_paid_amount":"abc"})", true, 0.0},
        {"found as text", R"({"found":"true","last_paid_amount":5})", false, std::nullopt},
        {"no found", R"({"last_paid_amount":5})", false, std::nullopt},
        {"not an object", R"([1,2])", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MerchantPayoutSummary payout = MerchantPayoutSummary::fromJsonSafe(Json::parse(c.answer));
        EXPECT_EQ(payout.found, c.found);
        EXPECT_EQ(payout.lastPaidAmount, c.lastPaid);
        EXPECT_EQ(MerchantPortalSummary::fromJsonSafe(Json::parse(c.answer)).found, c.found);
    }
}
