/*
 * Opens the shipment details page against a scripted backend and reads its widgets back by key:
 * the timeline with its audit list, the delivery attempts and the money card. Each test scripts
 * its answers before openScreen(), since the page starts from them and several replies on one path
 * are handed out in order. The cards fill in later, so a test waits for a keyed widget to show
 * before it compares texts, sizes or missing rows.
 */
#include "features/shipment_management/presentation/details/shipment_details_screen_fixture.h"

#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

// A timeline page of `rows` events starting at `first`, out of `total`.
QByteArray timelineRows(int first, int rows, int total) {
    // Row 0 is a print event without a title, and later rows are edits titled by their index. Row
    // 1 has a full-length actor id and row 2 one of seven characters, which covers both results of
    // the actor text. The index counts from `first`, so a page starting at 20 continues the titles
    // and has no actors.
    Json data = Json::array();
    for (int i = first; i < first + rows; ++i) {
        Json event{{"event_type", i == 0 ? "awb_print" : "edit"}, {"title", i == 0 ? "" : "Edit " + std::to_string(i)}};
        if (i == 1) event["actor_id"] = "12345678-aaaa-bbbb-cccc-123456789012";
        if (i == 2) event["actor_id"] = "1234567";
        data.push_back(event);
    }
    return QByteArray::fromStdString(Json{{"data", data}, {"meta", {{"total", total}}}}.dump());
}

// A null lookup gives an empty string, the same as a label without text, so only a comparison with
// non-empty text also proves that the label exists.
QString textOf(QWidget* root, const QString& key) {
    auto* label = findByKey<QLabel>(root, key);
    return label ? label->text() : QString();
}

}  // namespace

TEST_F(ShipmentDetailsScreenTest, TheTimelineLoadsOlderEventsAndTheAuditShowsTheFirstFifteenChanges) {
    serveShipment(R"({"status":"processing"})");
    // Events 0 to 19 answer the opening read; 20 and 21 wait in the queue for the load-more click.
    backend.on("GET", u"/api/v1/shipments/s1/timeline"_s)
        .reply(200, timelineRows(0, 20, 22))
        .reply(200, timelineRows(20, 2, 22));
    backend.on("GET", u"/api/v1/shipments/s1/attempts"_s).reply(200, R"({"data":[{"attempt_no":1,"status":"weird"}]})");
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"timeline-event-19"_s); }));
    // Without a title the row falls back to the raw event type, while the caption shows the
    // translated type after a dash for the missing time.
    EXPECT_EQ(textOf(screen, u"timeline-event-0-title"_s), u"awb_print"_s);
    EXPECT_EQ(textOf(screen, u"timeline-event-0-caption"_s), u"- · Print"_s);
    EXPECT_TRUE(shows(screen, u"audit-event-14"_s));
    // The page holds 19 edits, but the audit stops at row 14. A null findChild proves the row was
    // not built, where shows() would also be false for a hidden one.
    EXPECT_EQ(screen->findChild<QWidget*>(u"audit-event-15"_s), nullptr);
    // The print event is left out of the audit, so audit row 0 is timeline event 1 and audit row 1
    // is event 2, whose short id gets no actor label.
    EXPECT_EQ(textOf(screen, u"audit-event-0-text"_s), u"Edit 1"_s);
    EXPECT_EQ(textOf(screen, u"audit-event-0-actor"_s), u"by 12345678…"_s);
    EXPECT_EQ(screen->findChild<QWidget*>(u"audit-event-1-actor"_s), nullptr);
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"attempt-0"_s); }));
    // An unknown attempt status reads as Scheduled, and an attempt without a time shows a dash.
    EXPECT_EQ(textOf(screen, u"attempt-0-outcome"_s), u"Scheduled"_s);
    EXPECT_EQ(textOf(screen, u"attempt-0-time"_s), u"-"_s);

    click(screen, u"timeline-load-more"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"timeline-event-21"_s); }));
    // All 22 of 22 events are loaded now, so the button is gone; the older page was added below
    // event 0 and cost one more request.
    EXPECT_EQ(screen->findChild<QWidget*>(u"timeline-load-more"_s), nullptr);
    EXPECT_EQ(textOf(screen, u"timeline-event-0-title"_s), u"awb_print"_s);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments/s1/timeline"_s).size(), 2);
}

TEST_F(ShipmentDetailsScreenTest, OneAttemptTakesTheHeightOfItsLinesAndNoMore) {
    serveShipment(R"({"status":"out_for_delivery"})");
    backend.on("GET", u"/api/v1/shipments/s1/attempts"_s)
        .reply(200, R"({"data":[{"attempt_no":1,"status":"failed","reason":"No answer",
                                  "attempted_at":"2024-05-02T12:00:00Z"}]})");
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"attempt-0"_s); }));
    // Lets pending layout work run, so that the heights below are the settled ones.
    QCoreApplication::processEvents();
    auto* outcome = findByKey<QLabel>(screen, u"attempt-0-outcome"_s);
    auto* row = findByKey<QWidget>(screen, u"attempt-0"_s);
    // The pill keeps its own height, and the row holds its two lines beside the 34-pixel number tile.
    EXPECT_LE(outcome->height(), outcome->sizeHint().height() + 2);
    EXPECT_LE(row->height(), row->sizeHint().height() + 2);
}

TEST_F(ShipmentDetailsScreenTest, TheMoneyCardShowsTheAmountsAtOnceAndTheCourierRowsRecorded) {
    serveShipment(R"({"status":"delivered","amount_to_collect":"250","shipping_cost":"40"})");
    backend.on("GET", u"/api/v1/shipments/s1/custody"_s)
        .reply(200, R"({"data":{"custody_type":"customer","money_state":"pending_collection",
                       "latest_custody_event":{"created_at":"2024-05-02T10:00:00Z"}}})");
    backend.on("GET", u"/api/v1/finance/transactions"_s)
        .reply(200, R"({"data":[{"type":"courier_commission","amount":0}]})");
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"money-custody"_s); }));
    EXPECT_EQ(textOf(screen, u"money-cod-value"_s), u"250 EGP"_s);
    EXPECT_EQ(textOf(screen, u"money-custody-value"_s), u"Delivered to Consignee"_s);
    // The event has no type, hence the dash. The date is compared only up to the first digit of
    // the day, because 10:00 UTC on 2 May can be 1 or 3 May in local time.
    EXPECT_TRUE(textOf(screen, u"money-latest-event-value"_s).startsWith(u"- · 2024/05/0"_s));
    // A recorded amount of zero still gets its row; a collection that was never recorded gets
    // none.
    EXPECT_EQ(textOf(screen, u"money-courier-commission-value"_s), u"0 EGP"_s);
    EXPECT_EQ(screen->findChild<QWidget*>(u"money-courier-collection"_s), nullptr);
    EXPECT_TRUE(waitUntil([&] { return textOf(screen, u"money-settlement-value"_s) == u"Not linked to invoice yet"_s; }));
}
