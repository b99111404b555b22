/*
 * Checks the wording a courier sees about offline work: the result of a sync pass on the dashboard
 * and in the sync centre, and the labels, icons and lines of a queued action. The functions under
 * test turn plain values into text, so the tests build results and actions by hand and need no
 * backend. The texts depend on the language of the process, which the fixture sets to English
 * before a test and to Arabic after it.
 */
#include "core/localization/app_locale_registry.h"
#include "core/models/pending_offline_action.h"
#include "core/models/sync_result.h"
#include "features/courier/presentation/day/courier_sync_texts.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Builds an action that has not been attempted yet, with a fixed queue time of 09:05, so that the
// expected lines can be written out in full.
PendingOfflineAction actionOf(const char* type, const char* payload) {
    PendingOfflineAction action;
    action.id = u"a1"_s;
    action.type = QString::fromLatin1(type);
    action.payload = Json::parse(payload);
    action.timestamp = QDateTime(QDate(2026, 3, 2), QTime(9, 5));
    return action;
}

class CourierSyncTexts : public ::testing::Test {
protected:
    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }
};

}  // namespace

TEST_F(CourierSyncTexts, AWorkspacePassSaysOfflineThenLeftoversThenNothingThenHowManyWent) {
    // The numbers of a result are the actions sent, failed and left in the queue, followed by the
    // offline flag. Being offline is reported first. After that, anything left makes the message
    // an error even when some were sent: 2 sent and 1 left gives "Synced 2 actions; 1 remain". The
    // third row shows that the leftover count decides, since nothing failed there.
    struct Case {
        SyncResult result;
        QString text;
        bool isError;
    } cases[] = {
        {{0, 0, 2, true}, u"No internet connection. 2 actions are safely queued on device."_s, true},
        {{2, 1, 1, false}, u"Synced 2 actions; 1 remain queued for retry."_s, true},
        {{1, 0, 1, false}, u"Synced 1 actions; 1 remain queued for retry."_s, true},  // queued during the pass
        {{0, 0, 0, false}, u"Shipments are up to date with no pending actions"_s, false},
        {{3, 0, 0, false}, u"Successfully synced 3 actions"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(courierDashboardSyncMessage(c.result), (CourierSyncMessage{c.text, c.isError}));
    }
    // The message is made at the time of the call, so switching the language here is enough. The
    // fixture's tear-down sets Arabic anyway.
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(courierDashboardSyncMessage({0, 0, 2, true}).text,
              u"مفيش نت دلوقتي. اتحفظت 2 عملية على الموبايل، وهتتبعت لوحدها أول ما النت يرجع."_s);
    EXPECT_EQ(courierDashboardSyncMessage({2, 0, 1, false}).text, u"اتبعت 2 عملية، وفاضل 1 هنحاول نبعتهم تاني."_s);
}

TEST_F(CourierSyncTexts, TheSyncCentreSaysOfflineThenFailuresThenNothingThenHowManyWent) {
    // The same result reads differently here: with 2 sent and 1 failed, the dashboard names the
    // sent and the leftover actions, while the sync centre names just the failure.
    struct Case {
        SyncResult result;
        QString text;
        bool isError;
    } cases[] = {
        {{0, 0, 2, true}, u"Offline mode active. 2 pending actions are safely stored on this device."_s, true},
        {{2, 1, 1, false}, u"Failed to sync 1 actions. Review details and retry."_s, true},
        {{0, 0, 0, false}, u"No new actions to synchronize."_s, false},
        {{2, 0, 0, false}, u"2 actions synced successfully."_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(courierSyncCenterMessage(c.result), (CourierSyncMessage{c.text, c.isError}));
    }
}

TEST_F(CourierSyncTexts, AQueuedActionIsNamedByItsTypeAndStatusAndReferencedByItsShipment) {
    // The label comes from the type and, for deliveries, from the status; the icon follows the
    // status. Returned and rescheduled therefore share a label but not an icon. The tracking
    // number is accepted under either spelling of its key and is trimmed. A shipment id of up to
    // eight characters stays as it is, while a longer one is cut and put in capitals:
    // "abcdefghijkl" becomes "ABCDEFGH". A payload with neither gives "No Reference".
    struct Case {
        const char* type;
        const char* payload;
        QString label;
        QString icon;
        QString reference;
    } cases[] = {
        {"record_courier_delivery", R"({"status":"delivered","trackingNumber":" AWB-9 "})", u"Full Delivery Proof"_s,
         u"task_alt"_s, u"AWB-9"_s},
        {"record_courier_delivery", R"({"status":"partial_delivered","tracking_number":"AWB-8"})",
         u"Partial Delivery Proof"_s, u"call_split"_s, u"AWB-8"_s},
        {"record_courier_delivery", R"({"status":"returned","shipmentId":"abc"})", u"Not delivered"_s,
         u"assignment_return"_s, u"abc"_s},
        {"record_courier_delivery", R"({"status":"rescheduled","shipmentId":"abcdefgh"})", u"Not delivered"_s,
         u"event_repeat"_s, u"abcdefgh"_s},
        {"record_courier_delivery", R"({"shipmentId":"abcdefghijkl"})", u"Update Delivery Outcome"_s,
         u"sync_problem"_s, u"ABCDEFGH"_s},
        {"update_status", R"({"status":"delivered","shipmentId":"s1"})", u"Update Shipment Status"_s, u"task_alt"_s,
         u"s1"_s},
        {"corrupted", R"({})", u"Action Requires Support Review"_s, u"sync_problem"_s, u"No Reference"_s},
        {"partial_delivery", R"({"status":"partial_delivered"})", u"Partial Delivery Proof"_s, u"call_split"_s,
         u"No Reference"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        const PendingOfflineAction action = actionOf(c.type, c.payload);
        EXPECT_EQ(courierActionLabel(action), c.label);
        EXPECT_EQ(courierActionIcon(action), c.icon);
        EXPECT_EQ(courierActionReference(action), c.reference);
    }
}

TEST_F(CourierSyncTexts, TheCardLinesNameTheReferenceTheQueueTimeAndTheAttemptsOnceThereAreAny) {
    PendingOfflineAction action = actionOf("record_courier_delivery", R"({"trackingNumber":"AWB-1"})");
    EXPECT_EQ(courierActionQueuedLine(action), u"Shipment AWB-1 • 2026/03/02 – 09:05"_s);
    // With no attempts the line is empty, so a card has nothing to show for it.
    EXPECT_EQ(courierActionAttemptsLine(action), QString());
    action.attemptCount = 1;
    EXPECT_EQ(courierActionAttemptsLine(action), u"Attempts: 1"_s);
    // The time of the last attempt is a separate field, added to the line once it is set; the
    // count alone gave the shorter line above.
    action.lastAttemptAt = QDateTime(QDate(2026, 3, 2), QTime(10, 30));
    EXPECT_EQ(courierActionAttemptsLine(action), u"Attempts: 1 • Last attempt 2026/03/02 – 10:30"_s);
    EXPECT_EQ(courierPendingBannerText(2), u"2 Pending Offline Actions Saved on Device"_s);
    // Zero has a sentence of its own instead of "0 offline actions".
    EXPECT_EQ(courierSyncCenterSubtitle(0), u"All operations are synchronized with the server"_s);
    EXPECT_EQ(courierSyncCenterSubtitle(3), u"3 offline actions queued on device"_s);
    // This text uses the 12-hour clock without a leading zero, 07:30 becoming "7:30 AM", whereas
    // the card lines keep 24 hours.
    EXPECT_EQ(courierOfflineCopyText(QDateTime(QDate(2026, 3, 2), QTime(7, 30))),
              u"No internet right now. These are your shipments as of 7:30 AM; whatever you do is sent once you are back online."_s);
}
