/*
 * Checks the texts that shipment lists show for merchant settlement and paging, by calling static
 * functions on plain values with no widget built. The badge is derived from a shipment's status,
 * an optional settlement state and a loading flag; the footer range comes from total, offset and
 * rows shown. Both depend on the registered language, which the fixture switches for each test.
 */
#include "core/localization/app_locale_registry.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/list/merchant_settlement_visual.h"
#include "features/shipment_management/presentation/list/shipment_pagination_footer.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using S = ShipmentStatus;
using Stage = MerchantSettlementStage;

// The language is registered for the whole process, so TearDown() sets Arabic again for the tests
// that follow.
class ShipmentSurfaceTexts : public ::testing::Test {
protected:
    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }

    // The shipment payout is fixed at 120, and the invoice payout varies because it separates
    // "Paid Out" (10) from "Settled" (0) at the paid stage.
    static MerchantSettlementState stateOf(Stage stage, double invoicePayout = 0) {
        MerchantSettlementState state;
        state.stage = stage;
        state.invoiceId = u"inv-9"_s;
        state.shipmentNetPayout = 120;
        state.invoiceNetPayout = invoicePayout;
        return state;
    }
};

}  // namespace

TEST_F(ShipmentSurfaceTexts, TheSettlementBadgeFollowsStatusStageAndLoading) {
    // The rows pin the precedence: a status that is not eligible wins over a paid state, and a
    // known state wins over the loading flag. Loading matters only when no state is there.
    const struct {
        S status;
        std::optional<MerchantSettlementState> state;
        bool loading;
        const char* label;
    } cases[] = {
        {S::outForDelivery, stateOf(Stage::paid, 10), false, "Not Eligible Yet"},
        {S::delivered, std::nullopt, true, "Checking Settlement"},
        {S::returnedToMerchant, std::nullopt, false, "Ready to Settle"},
        {S::partialDelivered, stateOf(Stage::paid, 10), true, "Paid Out"},
        {S::returned, stateOf(Stage::paid, 0), false, "Settled"},
        {S::returnInWarehouse, stateOf(Stage::merchantConfirmed), false, "Ready for Payout"},
        {S::delivered, stateOf(Stage::invoiceIssued), false, "Invoiced"},
    };
    for (const auto& c : cases) {
        Shipment shipment;
        shipment.status = c.status;
        EXPECT_EQ(MerchantSettlementVisual::of(shipment, c.state, c.loading).label, QString::fromUtf8(c.label))
            << c.label;
    }
    Shipment delivered;
    delivered.status = S::delivered;
    const QString description =
        MerchantSettlementVisual::of(delivered, stateOf(Stage::invoiceIssued), false).description;
    EXPECT_TRUE(description.startsWith(u"Invoice: inv-9\nNet Shipment Payout: 120.00 "_s)) << description.toStdString();
    EXPECT_TRUE(description.endsWith(u"\nSettlement invoice issued to merchant."_s));
}

TEST_F(ShipmentSurfaceTexts, TheFooterShowsTheRangeOfThePage) {
    // With no shipments the range starts at 0, not 1. Otherwise it runs from offset + 1 to offset
    // + shown, here 51 to 100.
    EXPECT_EQ(ShipmentPaginationFooter::rangeText({.total = 0}), u"Showing 0–0 of 0 shipments"_s);
    EXPECT_EQ(ShipmentPaginationFooter::rangeText({.total = 240, .offset = 50, .shown = 50}),
              u"Showing 51–100 of 240 shipments"_s);
}
