/*
 * Calls the formatting functions of the details page directly, on hand-built models and without a
 * window or a backend. The texts depend on the language in force, so the tests that compare
 * translated labels hold English while they run. Several of them feed in codes the app does not
 * know, to pin whether the raw code or a default is shown.
 */
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_management/presentation/details/shipment_history_format.h"
#include "features/shipment_management/presentation/details/shipment_money_labels.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(ShipmentDetailsLabels, AmountsAreShownWithTwoDecimals) { EXPECT_EQ(detailsAmountText(250), u"250.00"_s); }

TEST(ShipmentDetailsLabels, HistoryEventsAndAttemptsAreNamedAndTheAuditKeepsFifteenChanges) {
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(timelineEventTypeLabel(u"awb_print"_s), u"Print"_s);
    // An unknown event type is shown as its raw code, with the check circle as its glyph.
    EXPECT_EQ(timelineEventTypeLabel(u"courier_ping"_s), u"courier_ping"_s);
    EXPECT_EQ(timelineEventGlyph(u"courier_ping"_s), AppGlyph::checkCircle);
    // An id of seven characters names nobody, like a missing one, while a full id is cut to its
    // first eight characters.
    EXPECT_EQ(auditActorText(u"1234567"_s), QString());
    EXPECT_EQ(auditActorText(u"12345678-aaaa-bbbb-cccc-123456789012"_s), u"by 12345678…"_s);
    EXPECT_EQ(auditActorText(std::nullopt), QString());
    EXPECT_EQ(attemptOutcomeLabel(ShipmentAttempt::fromJson(Json{{"status", "lost_in_space"}}).outcome), u"Scheduled"_s);
    EXPECT_EQ(attemptOutcomeColor(ShipmentAttemptOutcome::planned), 0xFFF59E0Bu);
    EXPECT_EQ(attemptOutcomeColor(ShipmentAttemptOutcome::partialDelivered), 0xFF06B6D4u);

    QList<ShipmentTimelineEvent> events;
    // The types repeat as print, status, edit. That leaves 20 of the 30 events after the prints
    // are dropped, so the limit of fifteen is tested along with the filter.
    for (int i = 0; i < 30; ++i) {
        ShipmentTimelineEvent event;
        event.eventType = i % 3 == 0 ? u"awb_print"_s : (i % 3 == 1 ? u"status"_s : u"edit"_s);
        event.title = QString::number(i);
        events << event;
    }
    const QList<ShipmentTimelineEvent> audit = auditEvents(events);
    ASSERT_EQ(audit.size(), 15);
    // The kept titles run 1, 2, 4, 5 and so on, two from each group of three. Seven groups give
    // fourteen titles up to 20, and 21 is a print, so the fifteenth is 22.
    EXPECT_EQ(audit.first().title, u"1"_s);
    EXPECT_EQ(audit.last().title, u"22"_s);
    for (const ShipmentTimelineEvent& event : audit) EXPECT_NE(event.eventType, u"awb_print"_s);
}

TEST(ShipmentDetailsLabels, TheMoneyCardNamesCustodyAndSettlement) {
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(custodyTypeLabel(u"returns"_s), u"Returns Department"_s);
    EXPECT_EQ(custodyTypeLabel(u""_s), u"Unspecified"_s);
    EXPECT_EQ(custodyTypeLabel(u"drone_bay"_s), u"drone_bay"_s);
    EXPECT_EQ(moneyStateLabel(u"crdt"_s), u"Credit Billing (CRDT)"_s);
    EXPECT_EQ(moneyStateLabel(u"barter"_s), u"barter"_s);

    MerchantSettlementState paid;
    paid.stage = MerchantSettlementStage::paid;
    paid.invoiceNumber = u"INV-7"_s;
    // Copied from `paid` so that the two states differ only in their stage and share the invoice
    // number.
    MerchantSettlementState issued = paid;
    issued.stage = MerchantSettlementStage::invoiceIssued;
    // Without a settlement state the shipment's status picks the text; with one, its stage does,
    // followed by the invoice number in brackets. Loading wins over both, even when a paid state
    // is at hand.
    const struct {
        const char* status;
        std::optional<MerchantSettlementState> state;
        bool loading;
        QString label;
    } cases[] = {
        {"delivered", std::nullopt, false, u"Not linked to invoice yet"_s},
        {"returned_to_merchant", std::nullopt, false, u"Not linked to invoice yet"_s},
        {"out_for_delivery", std::nullopt, false, u"Not applicable yet"_s},
        {"lost", std::nullopt, false, u"Not applicable yet"_s},
        {"delivered", paid, false, u"Settled & Paid (INV-7)"_s},
        {"delivered", issued, false, u"Linked to Pending Settlement (INV-7)"_s},
        {"delivered", paid, true, u"Loading…"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The status is parsed from JSON as a backend row would be. The dumped text is a temporary
        // that lives until the end of this statement, long enough for c_str().
        const Shipment shipment = Shipment::fromJson(shipmentRow(u"s1"_s, Json{{"status", c.status}}.dump().c_str()));
        EXPECT_EQ(settlementLabel(shipment, c.state, c.loading), c.label);
    }
}
