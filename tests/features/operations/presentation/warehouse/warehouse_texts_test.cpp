/*
 * Pins the exact wording of the warehouse text functions in English and Arabic, with no screen or
 * backend involved. One test feeds failure messages to scanFailureText(), which sorts them by the
 * words they contain. The other builds a single shipment and checks counts, titles and detail
 * lines against it. ScopedLanguage sets the language for its block only, so assertions after the
 * block run in the language that was in force before, which has to be Arabic.
 */
#include "features/operations/data/models/warehouse/warehouse_bucket.h"
#include "features/operations/presentation/warehouse/warehouse_texts.h"
#include "features/shipment/data/models/shipment.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(WarehouseTexts, AFailedScanInIsReadFromItsFriendlyMessageInOrder) {
    ScopedLanguage english(u"en"_s);
    const struct {
        QString friendly;
        QString shown;
    } cases[] = {
        {u"Shipment not found"_s,
         u"Waybill AWB-7 was not found. Check the number and that the shipment belongs to your company"_s},
        {u"لم يتم العثور على الشحنة"_s,
         u"Waybill AWB-7 was not found. Check the number and that the shipment belongs to your company"_s},
        // "not found" is asked before "already".
        {u"already scanned, not found in hub"_s,
         u"Waybill AWB-7 was not found. Check the number and that the shipment belongs to your company"_s},
        {u"Shipment already received"_s, u"This shipment was already received"_s},
        {u"تم الاستلام بالفعل"_s, u"This shipment was already received"_s},
        {u"Shipment cannot be received in status out_for_delivery"_s,
         u"This shipment cannot be received from the merchant in its current status. If a courier brought it back, open Shortcuts and choose Receive returns from a courier."_s},
        {u"Hub closed"_s, u"Hub closed"_s},
    };
    // The language of the message does not matter: Arabic input gives the same English text here.
    // A message that fits no rule, such as "Hub closed", comes back unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.friendly.toStdString());
        EXPECT_EQ(scanFailureText(c.friendly, u"AWB-7"_s), c.shown);
    }
    // Overrides the English set above, which is still in scope.
    ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(scanFailureText(u"not found"_s, u"AWB-7"_s), u"البوليصة AWB-7 مش موجودة. اتأكد من الرقم وإن الشحنة تبع شركتك"_s);
    EXPECT_EQ(scanReceivedText(u"AWB-7"_s), u"الشحنة AWB-7 اتستلمت ودخلت المخزن"_s);
}

TEST(WarehouseTexts, CountsAndLinesInBothLanguages) {
    Shipment onRunsheet;
    onRunsheet.trackingNumber = u"AWB-1"_s;
    onRunsheet.customerName = u"Mona"_s;
    onRunsheet.customerCity = u"Giza"_s;
    onRunsheet.status = ShipmentStatus::processing;
    onRunsheet.runsheetId = 12;
    // Half an hour before midnight, local time: a shift to another zone could move the day. The
    // expected date is 2024/3/5, without leading zeros.
    onRunsheet.createdAt = QDateTime(QDate(2024, 3, 5), QTime(23, 30));
    {
        ScopedLanguage english(u"en"_s);
        // Equal counts give the short form, and a shortfall gives "x of y", even when nothing was
        // received.
        EXPECT_EQ(batchReceivedText(3, 3), u"Received 3 shipments"_s);
        EXPECT_EQ(batchReceivedText(0, 2), u"Received 0 of 2 shipments"_s);
        EXPECT_EQ(bucketChipText(WarehouseBucket::returnsAwaitingMerchant, 7), u"Returns waiting for the merchant (7)"_s);
        EXPECT_EQ(queueTotalText(42), u"Total: 42 shipments"_s);
        EXPECT_EQ(queueRowTitle(onRunsheet), u"AWB-1 · Mona"_s);
        // Only the end is compared, which leaves the status label at the front of the line open.
        EXPECT_TRUE(queueRowDetails(onRunsheet).endsWith(u" | Giza | Created 2024/3/5 | Runsheet #12"_s));
        // While the list loads, the title carries no count, so the 0 passed here is not shown.
        EXPECT_EQ(pickListTitle(true, 0), u"Shipments not received yet…"_s);
        EXPECT_EQ(pickListTitle(false, 251), u"Tick the shipments that arrived (251)"_s);
        EXPECT_EQ(pickListSelectAllText(true, 11), u"Select all shown (11)"_s);
        EXPECT_EQ(pickListSelectAllText(false, 200), u"Select all (200)"_s);
        EXPECT_EQ(pickListShowingText(200, 250), u"Showing 200 of 250. Search to find the rest."_s);
        EXPECT_EQ(pickListReceiveText(2), u"Receive 2 shipments"_s);
        EXPECT_EQ(receiptRowMessage(false, false), u"Received into the branch"_s);
    }
    // The English block has ended, so from here on the texts are Arabic.
    EXPECT_EQ(batchReceivedText(2, 3), u"تم استلام 2 من 3 شحنة"_s);
    EXPECT_EQ(bucketChipText(WarehouseBucket::awaiting, 0), u"لسه متستلمتش (0)"_s);
    EXPECT_TRUE(queueRowDetails(onRunsheet).endsWith(u" | Giza | اتعملت 2024/3/5 | شيت #12"_s));
    EXPECT_EQ(receiptRowMessage(true, true), u"في المخزن أصلا"_s);
    Shipment waiting = onRunsheet;
    waiting.status = ShipmentStatus::pendingPickup;
    EXPECT_TRUE(pickListNote(waiting).isEmpty());
    // The shipment has no branch set. That is noted for one being processed, but not for one still
    // awaiting pickup, as the line above shows.
    EXPECT_TRUE(pickListNote(onRunsheet).endsWith(u" من غير فرع"_s));
}
