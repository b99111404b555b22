/*
 * Exercises the receiving of a runsheet's returns, first through the text and counting functions
 * alone, then through the section widget, driven by typed scans, tile buttons and dialogs against
 * a fake backend. A widget test queues its answers, opens the section on a list of items, acts,
 * and then waits for something observable, such as a sound, a snack or a recorded POST, before it
 * checks the rest. Routes have to be registered before the section is built, because its items are
 * read through them. Opening replaces the shared `section` pointer, so the helpers look their
 * widgets up by key at each call instead of keeping them.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/operations/presentation/returns/return_receiving_section.h"
#include "features/operations/presentation/returns/return_receiving_texts.h"
#include "features/operations/runsheet_rows.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "framework/view/lazy_list.h"
#include "framework/view/lazy_list_model.h"
#include "support/reply_gate.h"

#include <QtCore/QSet>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <cstdlib>

using namespace tarvo;

namespace {

// An expected return item of runsheet 7 for shipment `id` (its AWB "AWB-" and the id), `extra` written
// over it.
Json returnItem(const QString& id, const char* extra = "{}") {
    // The extras are written last and win over the defaults, so a test can replace the id or even
    // the whole shipment. For id "a" and {"receive_status":"received"} the row has id "ri-a",
    // shipment "a" and the received state; {"shipment":null} removes the customer and the AWB
    // together.
    Json row = returnItemRow(R"({"item_type":"return","source_shipment_status":"returned"})");
    row["id"] = (u"ri-"_s + id).toStdString();
    row["shipment_id"] = id.toStdString();
    row["shipment"] = shipmentRow(id, R"({"city":"Giza"})");
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

// Starts from an explicit array, so an empty list is answered as {"data":[]} and not as a null
// value.
QByteArray itemsAnswer(const QList<Json>& items) {
    Json list = Json::array();
    for (const Json& item : items) list.push_back(item);
    return jsonBytes(Json{{"data", list}});
}

// Every item made here belongs to shipment s1; tests that need to tell items apart write an "id"
// over it.
RunsheetReturnItem item(const char* json) { return RunsheetReturnItem::fromJson(returnItem(u"s1"_s, json)); }

// Adds to the runsheet fixture a section on a scrolling page, lookups into it, and views of the
// POST requests recorded by the backend.
class ReturnReceivingTest : public RunsheetScreenTest {
protected:
    // Owned by the scroll area once placed; it points to the section placed last.
    ReturnReceivingSection* section = nullptr;

    // Has to stay void, since the ASSERT macros return without a value. The runsheet id is part of
    // the route, so one test can open several sheets, each with its own answer.
    void open(const QList<Json>& items, qint64 runsheetId = 7) {
        backend.on("GET", u"/api/v1/runsheets/%1/return-items"_s.arg(runsheetId)).reply(200, itemsAnswer(items));
        openScope();
        placeSection(runsheetId);
        // The pending pill marks the end of loading; it is there for an empty sheet too, so this
        // wait also works without items.
        ASSERT_TRUE(waitUntil([&] { return section->findChild<QWidget*>(u"return-pill-pending"_s) != nullptr; }));
        // The tiles show once the event loop has run.
        ASSERT_TRUE(waitUntil([&] { return tiles()->model()->count() == items.size(); }));
        // The model's count says nothing about what is on screen, so the visible tiles are counted
        // as well: three items must give three visible tiles.
        int shown = 0;
        forEachRow(tiles(), [&](QWidget* tile, int) { shown += tile->isVisible() ? 1 : 0; });
        EXPECT_EQ(shown, items.size());
    }
    // As on the runsheet's page, the section scrolls.
    void placeSection(qint64 runsheetId) {
        // A resizable area fits the section to the viewport; setWidget hands the section over to
        // the area, which deletes it later.
        auto* page = place(new QScrollArea);
        page->setWidgetResizable(true);
        section = new ReturnReceivingSection(runsheetId);
        page->setWidget(section);
    }
    LazyList* tiles() const { return findByKey<LazyList>(section, u"return-tiles"_s); }
    QLineEdit* field() const { return findByKey<QLineEdit>(section, u"return-scan-code"_s); }
    QString message() const { return findByKey<TintedNotice>(section, u"return-scan-message"_s)->text(); }
    // The text sits in a label of its own, named after the pill: "return-pill-pending" is read
    // from "return-pill-pending-text".
    QString pill(const char* key) const {
        return findByKey<QLabel>(section, QString::fromLatin1(key) + u"-text"_s)->text();
    }
    // A scan is a typed code ended by Return. The target is a parameter so that a test can type
    // into whichever widget holds the focus.
    static void scanInto(QWidget* target, const QString& code) {
        typeText(target, code);
        QTest::keyClick(target, Qt::Key_Return);
    }
    // Bodies of the POSTs in the order they were made; reads of the item list are left out. The
    // entries line up with those of markedPaths.
    QList<Json> marks() const {
        QList<Json> bodies;
        for (const RecordedRequest& request : backend.requests())
            if (request.method == "POST") bodies << jsonOf(request.body);
        return bodies;
    }
    // Filters in the same way as marks, so index n in both lists is the same request.
    QStringList markedPaths() const {
        QStringList paths;
        for (const RecordedRequest& request : backend.requests())
            if (request.method == "POST") paths << request.path;
        return paths;
    }
};

}  // namespace

// Each case lays its JSON over the same item, so the customer and city stay and the part before
// them changes. Without a shipment the customer's part falls away with its separators, and the
// kind stands alone.
TEST(ReturnReceivingTexts, TheDetailLineNamesTheKindThePiecesAndTheCustomer) {
    const struct {
        const char* name;
        const char* json;
        QString detail;
    } cases[] = {
        {"an exchange parcel", R"({"source_shipment_status":"delivered","received_quantity":1})",
         u"طرد استبدال اتاخد من العميل - اتستلم 1 قطعة - Mona - Giza"_s},
        {"a partial return", R"({"source_shipment_status":"partial_delivered","expected_quantity":3})",
         u"مرتجع جزئي، المطلوب 3 قطعة - Mona - Giza"_s},
        {"a partial return without its pieces", R"({"source_shipment_status":"partial_delivered"})",
         u"مرتجع جزئي، المطلوب مش متسجل قطعة - Mona - Giza"_s},
        {"a return", "{}", u"مرتجع - Mona - Giza"_s},
        {"a line without its shipment", R"({"source_shipment_status":"rescheduled","shipment":null})", u"خط"_s},
    };
    // The trace names the case in a failure, which the compared strings alone would not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(returnItemDetail(item(c.json)), c.detail);
    }
    // Without a shipment there is no AWB to show, and the shipment's id "s1" takes its place, not
    // the item's own id "ri-s1".
    EXPECT_EQ(returnItemAwb(item("{}")), u"AWB-s1"_s);
    EXPECT_EQ(returnItemAwb(item(R"({"shipment":null})")), u"s1"_s);
}

TEST(ReturnReceivingTexts, CountsProgressAndOrderFollowTheReceiveStates) {
    // One received, one cancelled, one missing and two not examined yet. The cancelled one leaves
    // the total, so 5 - 1 = 4 are to be examined; received and missing both count as examined,
    // which gives 2 and leaves 2.
    QList<RunsheetReturnItem> items{item(R"({"id":"a","receive_status":"received"})"),
                                    item(R"({"id":"b","receive_status":"cancelled"})"),
                                    item(R"({"id":"c","receive_status":"missing"})"),
                                    item(R"({"id":"d"})"), item(R"({"id":"e"})")};
    const ReturnReceivingCounts counts = ReturnReceivingCounts::of(items);
    EXPECT_EQ(counts.toExamine(), 4);
    EXPECT_EQ(counts.examined(), 2);
    EXPECT_EQ(returnProgressLine(counts), u"اتفحص 2 من 4، وباقي 2"_s);
    EXPECT_EQ(returnProgressValue(counts), u"2 من 4"_s);
    // One received and nothing else means 1 of 1 examined, so the line turns from counting to the
    // closing advice.
    EXPECT_EQ(returnProgressLine(ReturnReceivingCounts{.received = 1}),
              u"كل الشحنات اتفحصت. راجع الناقص وبعدين اقفل الاستلام."_s);
    // Items still to examine come first, then missing, received and cancelled. Items in the same
    // state keep their given order, as d before e shows.
    QStringList order;
    for (const RunsheetReturnItem& sorted : sortedForReceiving(items)) order << sorted.id;
    EXPECT_EQ(order, (QStringList{u"d"_s, u"e"_s, u"c"_s, u"a"_s, u"b"_s}));
}

TEST(ReturnReceivingTexts, TheShortageReasonAndThePieceCountAreChecked) {
    // The blanks do not count: "  ab " has five characters but two after trimming, one short of
    // the least accepted length. No value back means the reason is accepted.
    EXPECT_EQ(missingReasonRefusal(u"  ab "_s), u"اكتب سبب واضح للعجز"_s);
    EXPECT_EQ(missingReasonRefusal(u"abc"_s), std::nullopt);
    // Against an expected 3, Arabic and Persian digits and surrounding blanks are accepted. "3.0"
    // is refused though it equals three, because a whole number of pieces is asked for, and "2"
    // because it differs.
    const struct {
        QString typed;
        bool accepted;
    } counts[] = {{u"3"_s, true}, {u" ٣ "_s, true}, {u"۳"_s, true}, {u"2"_s, false},
                  {u""_s, false}, {u"3.0"_s, false}, {u"three"_s, false}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.typed.toStdString());
        // The function returns a refusal, so a value present means not accepted, hence the
        // negation.
        EXPECT_EQ(partialCountRefusal(c.typed, 3).has_value(), !c.accepted);
    }
}

TEST_F(ReturnReceivingTest, ThePillsAndTheProgressFollowTheItemsAndAllCancelledShowsNoProgress) {
    // One item in each state: received and short make 2 inspected of 3.
    open({returnItem(u"a"_s, R"({"receive_status":"received"})"), returnItem(u"b"_s, R"({"receive_status":"missing"})"),
          returnItem(u"c"_s)});
    EXPECT_EQ(pill("return-pill-pending"), u"Remaining 1"_s);
    EXPECT_EQ(pill("return-pill-received"), u"Received 1"_s);
    EXPECT_EQ(pill("return-pill-missing"), u"Short 1"_s);
    EXPECT_EQ(findByKey<QLabel>(section, u"return-progress-line"_s)->text(), u"Inspected 2 of 3, remaining 1"_s);

    // With the single item cancelled nothing is left to examine, 1 - 1 = 0, and the progress
    // widget must not exist at all. The scan box and the tile stay.
    open({returnItem(u"a"_s, R"({"receive_status":"cancelled"})")}, 8);
    EXPECT_EQ(pill("return-pill-pending"), u"Remaining 0"_s);
    EXPECT_EQ(section->findChild<QWidget*>(u"return-progress"_s), nullptr);
    // Asks for visibility relative to the section, so the result depends on the section's own
    // hiding and not on the window around it.
    EXPECT_TRUE(findByKey<QWidget>(section, u"return-scan-box"_s)->isVisibleTo(section));
    ASSERT_NE(tiles()->rowWidget(0), nullptr);
    EXPECT_EQ(tiles()->rowWidget(0)->objectName(), u"return-tile-ri-a"_s);

    // On an empty sheet the scan box still exists but is hidden, unlike the progress widget above,
    // which is gone.
    open({}, 9);
    EXPECT_EQ(findByKey<QLabel>(section, u"return-items-empty"_s)->text(), u"No returns or lines on this sheet"_s);
    EXPECT_FALSE(findByKey<QWidget>(section, u"return-scan-box"_s)->isVisibleTo(section));
}

// The cases run in order on one section and build on each other: the fourth depends on the mark
// sent by the first.
TEST_F(ReturnReceivingTest, EachScanIsFoundOrRefusedWithItsMessageAndSoundAndOnlyAPendingOneIsSent) {
    backend.onPattern("POST", u"/api/v1/runsheet-return-items/.*/mark"_s).reply(200, R"({"data":{}})");
    // The line is already short and is nevertheless received by its scan below, so a shortage can
    // still be turned into a receipt.
    open({returnItem(u"S12"_s), returnItem(u"old"_s, R"({"receive_status":"received"})"),
          returnItem(u"gone"_s, R"({"receive_status":"cancelled"})"),
          returnItem(u"line"_s, R"({"receive_status":"missing","item_type":"line","source_shipment_status":"rescheduled"})")});
    // The first code has asterisks, small letters, Arabic digits, a zero-width space and a
    // trailing blank, and must still find AWB-S12. "gone" and "line" carry no AWB prefix and match
    // by the shipment's id. The second scan of S12 is a warning although the list route's answer
    // does not show it as received: the section has to remember its own mark.
    const struct {
        QString code;
        QString message;
        QString feedback;
        QString marked;  // the item marked, none when nothing is sent
    } cases[] = {
        {u"*awb-s\u0661\u0662\u200b* "_s, u"Received return: AWB-S12"_s, u"scan_return_received"_s, u"ri-S12"_s},
        {u"AWB-NONE"_s, u"Rejected: AWB-NONE is not on the returns sheet"_s, u"scan_error"_s, {}},
        {u"awb-old"_s, u"Warning: AWB-old was received before and was not recorded again"_s, u"scan_warning"_s, {}},
        {u"AWB-S12"_s, u"Warning: AWB-S12 was received before and was not recorded again"_s, u"scan_warning"_s, {}},
        {u"gone"_s, u"Rejected: AWB-gone was cancelled from the returns sheet"_s, u"scan_error"_s, {}},
        {u"line"_s, u"Received line: AWB-line"_s, u"scan_line_received"_s, u"ri-line"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        // Both totals are taken before the scan, so that the checks below see what this scan alone
        // added.
        const qsizetype sent = markedPaths().size();
        const qsizetype heard = feedback.size();
        scanInto(field(), c.code);
        // The sound ends the handling of a scan. The message, the request and the cleared field
        // are checked right after it without waiting, so they have to be settled by then.
        ASSERT_TRUE(waitUntil([&] { return feedback.size() == heard + 1; }));
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(feedback.last(), c.feedback);
        // Refusals and warnings must leave the backend untouched.
        if (c.marked.isEmpty()) {
            EXPECT_EQ(markedPaths().size(), sent);
        } else {
            ASSERT_EQ(markedPaths().size(), sent + 1);
            EXPECT_EQ(markedPaths().last(), u"/api/v1/runsheet-return-items/"_s + c.marked + u"/mark"_s);
            // Receipts by scan carry a fixed note, which tells them from receipts made in another
            // way.
            EXPECT_THAT(marks().last(), JsonIs(R"({"outcome":"received","notes":"تم الاستلام بالباركود"})"));
        }
        // The field is emptied after a refusal too, or the next scan would be added to the old
        // code.
        EXPECT_TRUE(field()->text().isEmpty());
    }
}

TEST_F(ReturnReceivingTest, ABurstOfReturnScansWhileAMarkIsSlowIsHandledInOrderNoneLostNoneTwice) {
    // Holds the answer to the first mark, which keeps the section busy while the remaining scans
    // are typed.
    ReplyGate gate;
    backend.onPattern("POST", u"/api/v1/runsheet-return-items/.*/mark"_s)
        .reply(FakeReply(200, R"({"data":{}})").heldBy(gate))
        .reply(200, R"({"data":{}})");
    QList<Json> items;
    QStringList codes;
    // Nineteen different items and one repeat make twenty scans but nineteen marks.
    for (int n = 0; n < 19; ++n) {
        items << returnItem(u"s%1"_s.arg(n));
        codes << u"AWB-s%1"_s.arg(n);
    }
    codes << u"AWB-s0"_s;  // the first again, before its mark has been read back
    open(items);
    // The focus is set once, before the burst; from here on it has to stay by itself.
    field()->setFocus();
    // Types into whatever has the focus, as a scanner would. A scan that moved the focus off the
    // field would send the next code elsewhere.
    for (const QString& code : codes) scanInto(qobject_cast<QLineEdit*>(window->focusWidget()), code);
    // One request and no more: the other scans have to wait their turn until the held answer
    // arrives.
    ASSERT_TRUE(waitUntil([&] { return markedPaths().size() == 1; }));  // the first mark, held
    EXPECT_EQ(window->focusWidget(), field());
    EXPECT_TRUE(field()->text().isEmpty());
    // No sound before the answer, since the outcome is not known yet.
    EXPECT_TRUE(feedback.isEmpty());
    gate.release();
    // Twenty marks under the sanitizers on a loaded machine can take longer than the usual limit.
    ASSERT_TRUE(waitUntil([&] { return feedback.size() == 20; }, std::chrono::seconds(60))) << feedback.size();
    // The full list is compared, which proves the order, that no scan is lost and that s0 is not
    // marked twice; its repeat ends in a warning.
    QStringList expected;
    for (int n = 0; n < 19; ++n) expected << u"/api/v1/runsheet-return-items/ri-s%1/mark"_s.arg(n);
    EXPECT_EQ(markedPaths(), expected);
    EXPECT_EQ(feedback.last(), u"scan_warning"_s);
    EXPECT_EQ(window->focusWidget(), field());
}

TEST_F(ReturnReceivingTest, APartialReturnIsReceivedOnlyWithItsExpectedCount) {
    backend.onPattern("POST", u"/api/v1/runsheet-return-items/.*/mark"_s).reply(200, R"({"data":{}})");
    // One item expects 3 pieces, the other has no recorded count and so nothing to compare a typed
    // count with.
    open({returnItem(u"p"_s, R"({"source_shipment_status":"partial_delivered","expected_quantity":3})"),
          returnItem(u"q"_s, R"({"source_shipment_status":"partial_delivered"})")});
    // Without an expected count the scan stops at a snack, and no request goes out.
    scanInto(field(), u"AWB-q"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"عدد القطع الباقية مش متسجل. راجع بيانات الشحنة"_s; }));
    EXPECT_TRUE(markedPaths().isEmpty());
    EXPECT_EQ(field()->text(), u"AWB-q"_s);  // the code waits for another try

    // The refused code was left in the field, so it is cleared before the next one is typed.
    field()->clear();
    scanInto(field(), u"AWB-p"_s);
    AppDialog* asked = dialog();
    ASSERT_NE(asked, nullptr);
    // 2 against the expected 3 is refused inside the dialog, which stays open for a correction.
    typeText(findByKey<QLineEdit>(asked, u"return-partial-count"_s), u"2"_s);
    click(asked, u"return-partial-confirm"_s);
    EXPECT_EQ(findByKey<QLabel>(asked, u"return-partial-count-error"_s)->text(),
              u"The count does not match the remainder. Check the pieces before receiving"_s);
    EXPECT_TRUE(asked->isVisible());
    // The Arabic digit is accepted and reaches the backend as the number 3, not as text.
    typeText(findByKey<QLineEdit>(asked, u"return-partial-count"_s), u"٣"_s, Typing::replace);
    click(asked, u"return-partial-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return markedPaths().size() == 1; }));
    EXPECT_THAT(marks().last(), JsonIs(R"({"outcome":"received","received_quantity":3,"notes":"تم الاستلام بالباركود"})"));
    // The request is recorded before its answer is handled, so the message needs a wait of its
    // own.
    ASSERT_TRUE(waitUntil([&] { return message() == u"Received partial return: AWB-p"_s; }));
}

TEST_F(ReturnReceivingTest, AShortageNeedsAReasonOfThreeTo160CharactersAndIsSaidInAmber) {
    backend.onPattern("POST", u"/api/v1/runsheet-return-items/.*/mark"_s).reply(200, R"({"data":{}})");
    open({returnItem(u"m"_s)});
    click(tiles()->rowWidget(0), u"return-tile-missing"_s);
    AppDialog* asked = dialog();
    ASSERT_NE(asked, nullptr);
    auto* reason = findByKey<QPlainTextEdit>(asked, u"return-missing-reason"_s);
    // Four characters typed, two after trimming, so the reason is too short.
    typeText(reason, u" ab "_s);
    click(asked, u"return-missing-confirm"_s);
    EXPECT_EQ(findByKey<QLabel>(asked, u"return-missing-reason-error"_s)->text(),
              u"Write a clear reason for the shortage"_s);
    // 161 characters are typed and the field itself cuts them to 160, before the reason is
    // confirmed.
    typeText(reason, QString(161, u'x'), Typing::replace);
    EXPECT_EQ(reason->toPlainText().size(), 160);
    // The blanks around the reason must be gone from the notes that are sent.
    typeText(reason, u"  المندوب مسلمش  "_s, Typing::replace);
    click(asked, u"return-missing-confirm"_s);
    ASSERT_TRUE(waitUntil([&] { return markedPaths().size() == 1; }));
    EXPECT_THAT(marks().last(), JsonIs(R"({"outcome":"missing","notes":"المندوب مسلمش"})"));
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"AWB-m recorded as short on the courier"_s; }));
    // A shortage that was saved still sounds as a warning, not as a receipt.
    EXPECT_EQ(feedback.last(), u"scan_warning"_s);
}

TEST_F(ReturnReceivingTest, TheSoundSwitchMutesTheScansAndIsOnAgainWhenTheSectionComesBack) {
    open({returnItem(u"a"_s)});
    // The tooltip names what the next press will do, so a muted section offers to unmute.
    click(section, u"return-scan-sound"_s);
    EXPECT_EQ(findByKey<AppIconButton>(section, u"return-scan-sound"_s)->toolTip(), u"Unmute scan sound"_s);
    // An unknown code is enough to cause a sound, and it sends no mark, so this test needs no mark
    // route.
    scanInto(field(), u"AWB-none"_s);
    ASSERT_TRUE(waitUntil([&] { return !feedback.isEmpty(); }));
    // The feedback is still requested while muted, with the mute passed along, so the recorder
    // sees it.
    EXPECT_EQ(feedback.last(), u"scan_error muted"_s);
    // A new section in the same scope must start with its sound on, which shows that muting lasts
    // only as long as the section. The pointer dangles until placeSection sets it again.
    delete section;
    placeSection(7);
    ASSERT_TRUE(waitUntil([&] { return section->findChild<QWidget*>(u"return-pill-pending"_s) != nullptr; }));
    EXPECT_EQ(findByKey<AppIconButton>(section, u"return-scan-sound"_s)->toolTip(), u"Mute scan sound"_s);
    scanInto(field(), u"AWB-none"_s);
    ASSERT_TRUE(waitUntil([&] { return feedback.size() == 2; }));
    EXPECT_EQ(feedback.last(), u"scan_error"_s);
}

TEST_F(ReturnReceivingTest, TheTilesKeepTheFocusAndTheirNamesWhileMarksArriveAndTheListScrolls) {
    // Checks the same tiles three times: as loaded, after a scan, and after a press on another
    // tile's button while one tile holds the focus.
    backend.onPattern("POST", u"/api/v1/runsheet-return-items/.*/mark"_s).reply(200, R"({"data":{}})");
    QList<Json> items;
    for (int n = 0; n < 30; ++n) items << returnItem(u"s%1"_s.arg(n));
    open(items);
    // Each tile in the order received, its state and its buttons named after its item.
    const auto expectTiles = [&](const QStringList& order, const QSet<QString>& received) {
        // Stops here on a wrong count, since the rows below index into `order`.
        ASSERT_EQ(tiles()->model()->count(), order.size());
        forEachRow(tiles(), [&](QWidget* tile, int row) {
            const QString& id = order[row];
            SCOPED_TRACE(id.toStdString());
            EXPECT_EQ(tile->objectName(), u"return-tile-ri-"_s + id);
            EXPECT_EQ(findByKey<QLabel>(tile, u"return-tile-state-text"_s)->text(),
                      received.contains(id) ? u"Received"_s : u"Not inspected yet"_s);
            auto* receive = findByKey<AppButton>(tile, u"return-tile-received"_s);
            // Thirty tiles carry the same buttons, so the accessible name includes the AWB to tell
            // them apart.
            EXPECT_EQ(receive->accessibleName(), u"Received AWB-"_s + id);
            EXPECT_EQ(receive->isEnabled(), !received.contains(id));
            EXPECT_EQ(findByKey<AppButton>(tile, u"return-tile-missing"_s)->accessibleName(),
                      u"Short on courier AWB-"_s + id);
        });
    };
    QStringList order;
    for (int n = 0; n < 30; ++n) order << u"s%1"_s.arg(n);
    expectTiles(order, {});

    // A scan receives s0: read back, its tile goes last, and the field keeps the focus.
    const QString itemsPath = u"/api/v1/runsheets/7/return-items"_s;
    // The new answer is in place before the scan, because the section reads the list again after a
    // mark. Clearing drops the earlier answer, which would otherwise still show s0 as pending.
    items[0]["receive_status"] = "received";
    backend.on("GET", itemsPath).clear().reply(200, itemsAnswer(items));
    field()->setFocus();
    // Measured before the message appears, so that a message pushing the list down would show as a
    // difference.
    const int listTop = tiles()->mapTo(section, QPoint(0, 0)).y();
    scanInto(field(), u"AWB-s0"_s);
    // Row 29 is the last of 30, where a received item belongs.
    ASSERT_TRUE(waitUntil([&] { return tiles()->model()->key(29) == u"ri-s0"_s; }));
    EXPECT_EQ(window->focusWidget(), field());
    EXPECT_EQ(message(), u"Received return: AWB-s0"_s);
    // The message's room was kept: the tiles stay where they stood, give or take the pixel an Arabic line
    // may stand taller than an empty one.
    EXPECT_LE(std::abs(tiles()->mapTo(section, QPoint(0, 0)).y() - listTop), 1);
    // With s0 at the end, row n now holds s(n+1): s10 is at row 9 and s5 at row 4.
    order.move(0, 29);
    expectTiles(order, {u"s0"_s});

    // With the focus on the tile of s10, s5 is received by its own button: s10's tile moves up a place
    // and keeps the focus, scrolled away and back.
    tiles()->scrollToRow(9);
    QWidget* s10 = tiles()->rowWidget(9);
    ASSERT_EQ(s10->objectName(), u"return-tile-ri-s10"_s);
    auto* focused = findByKey<AppButton>(s10, u"return-tile-missing"_s);
    focused->setFocus();
    // `items` stays in the backend's order, so s5 is still at index 5 here while its tile stands
    // at row 4.
    items[5]["receive_status"] = "received";
    backend.on("GET", itemsPath).clear().reply(200, itemsAnswer(items));
    tiles()->scrollToRow(4);
    // Pressed through the accessibility interface, because a mouse click could itself move the
    // focus away from the tile of s10.
    QAccessibleInterface* press =
        QAccessible::queryAccessibleInterface(findByKey<AppButton>(tiles()->rowWidget(4), u"return-tile-received"_s));
    ASSERT_TRUE(press && press->actionInterface());
    press->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(waitUntil([&] { return tiles()->model()->key(29) == u"ri-s5"_s; }));
    EXPECT_EQ(window->focusWidget(), focused);
    // The very same widget has to move from row 9 to row 8. A tile rebuilt for s10 would look
    // alike but would have lost the focus.
    EXPECT_EQ(tiles()->rowWidget(8), s10);
    // Goes to the far end of the list, away from row 8; the focused tile has to outlive that.
    tiles()->scrollToRow(29);
    EXPECT_EQ(window->focusWidget(), focused);
    order.move(4, 29);  // received ones in the backend's order: s0, then s5
    expectTiles(order, {u"s0"_s, u"s5"_s});
    EXPECT_EQ(window->focusWidget(), focused);
    // A tile reused for another item could keep the focus under a different name, so the name is
    // checked last.
    EXPECT_EQ(focused->accessibleName(), u"Short on courier AWB-s10"_s);
}
