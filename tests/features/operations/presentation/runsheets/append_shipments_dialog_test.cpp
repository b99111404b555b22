/*
 * Drives the dialog that adds scanned shipments to an existing runsheet, through its real widgets.
 * A test first fills the fixture's lookup, which answers scanned codes, and where it submits also
 * the replies of backend; then it calls open() and types codes ending in Return. Look-ups and
 * requests finish through the event loop, so results are waited for and not read at once. The
 * checks cover which scans join the list, their order, the running total and the request that is
 * sent at the end.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/operations/presentation/runsheets/append_shipments_dialog.h"
#include "features/operations/runsheet_rows.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "framework/async/launch.h"
#include "support/reply_gate.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class AppendShipmentsTest : public RunsheetScreenTest {
protected:
    // A QPointer turns null when the dialog is destroyed, which lets a test wait for the dialog to
    // close without touching a dead object.
    QPointer<AppDialog> shown;

    // Opens the dialog for runsheet 7. The set holds shipment ids, not tracking codes, of what is
    // already on that runsheet.
    void open(QSet<QString> onRunsheet = {}) {
        openScope();
        launch(showAppendShipmentsDialog(window.get(), Runsheet::fromJson(runsheetRow(7)), std::move(onRunsheet)),
               "Appending in a test");
        shown = dialog();
        ASSERT_NE(shown, nullptr);
    }
    QLineEdit* field() const { return findByKey<QLineEdit>(shown, u"append-scan"_s); }
    QString message() const { return findByKey<TintedNotice>(shown, u"append-message"_s)->text(); }
    QString label(const char* key) const { return findByKey<QLabel>(shown, QString::fromLatin1(key))->text(); }
    AppButton* add() const { return findByKey<AppButton>(shown, u"append-submit"_s); }
    // Takes the target as a parameter so that a test can type into whatever has the focus, as a
    // scanner does, and not only into the scan field.
    static void scanInto(QWidget* target, const QString& code) {
        typeText(target, code);
        QTest::keyClick(target, Qt::Key_Return);
    }
    // Lists the tracking texts in child order and leaves out hidden labels, so a card that is
    // hidden but not yet deleted does not count.
    QStringList cards() const {
        QStringList ids;
        for (QLabel* tracking : shown->findChildren<QLabel*>(u"append-card-tracking"_s))
            if (tracking->isVisibleTo(shown)) ids << tracking->text();
        return ids;
    }
    // Waits for the exact list, order included, and on a timeout reports the cards that were
    // there, which the bare boolean would not tell.
    bool showsCards(const QStringList& expected) const {
        const bool same = waitUntil([&] { return cards() == expected; });
        if (!same) ADD_FAILURE() << cards().join(u","_s).toStdString();
        return same;
    }
};

}  // namespace

TEST_F(AppendShipmentsTest, EachScanIsCheckedAndOnlyAQualifyingShipmentJoinsTheList) {
    lookup.shipments[u"AWB-ok"_s] = readyShipment(u"ok"_s, R"({"status":"rescheduled","amount_to_collect":120})");
    lookup.shipments[u"AWB-here"_s] = readyShipment(u"here"_s);
    lookup.shipments[u"AWB-new"_s] = readyShipment(u"new"_s, R"({"status":"created"})");
    lookup.shipments[u"AWB-far"_s] = readyShipment(u"far"_s, R"({"status":"in_warehouse","runsheet_id":3})");
    lookup.shipments[u"AWB-mine"_s] = readyShipment(u"mine"_s, R"({"status":"processing","runsheet_id":7,"amount_to_collect":30})");
    lookup.failing.insert(u"AWB-down"_s);
    open({u"here"_s});
    EXPECT_FALSE(add()->isEnabled());
    EXPECT_NE(shown->findChild<QWidget*>(u"append-empty"_s), nullptr);
    // The order of the rows matters. awb-OK is a repeat only because AWB-ok joined just before,
    // and it is caught in spite of the different case, without a look-up. AWB-here does need one,
    // as the dialog knows ids and not codes. AWB-far is on runsheet 3 and refused, while AWB-mine
    // is on 7, the runsheet being filled, and joins. The failed awb-mine before it must not make
    // that scan a repeat.
    const struct {
        const char* code;
        QString message;
        bool looked;
    } cases[] = {
        {"  AWB-ok ", u"✓ اتضافت: AWB-ok - Mona"_s, true},
        {"awb-OK", u"كود متكرر: awb-OK"_s, false},
        {"AWB-here", u"الشحنة دي على الشيت أصلا: AWB-here"_s, true},
        {"AWB-new", u"الشحنة AWB-new حالتها \"Created\" ومش جاهزة للشيت"_s, true},
        {"AWB-far", u"الشحنة AWB-far على شيت تاني #3"_s, true},
        {"awb-mine", u"الكود ده مش موجود: awb-mine"_s, true},
        {"AWB-down", u"مقدرناش ندور على الكود: AWB-down"_s, true},
        {"AWB-mine", u"✓ اتضافت: AWB-mine - Mona"_s, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const qsizetype asked = lookup.asked.size();
        scanInto(field(), QString::fromUtf8(c.code));
        // Neighbouring rows expect different messages, so one left over from the previous scan
        // cannot satisfy the wait.
        ASSERT_TRUE(waitUntil([&] { return message() == c.message; })) << message().toStdString();
        EXPECT_EQ(lookup.asked.size(), asked + (c.looked ? 1 : 0));
    }
    // A blank scan is dropped before the look-up, and the field is still emptied.
    const qsizetype asked = lookup.asked.size();
    scanInto(field(), u"   "_s);
    EXPECT_EQ(lookup.asked.size(), asked);
    EXPECT_TRUE(field()->text().isEmpty());
    ASSERT_TRUE(showsCards({u"AWB-ok"_s, u"AWB-mine"_s}));
    EXPECT_EQ(label("append-count"), u"الشحنات اللي اتمسحت: 2"_s);
    // 120 from AWB-ok and 30 from AWB-mine; the refused scans add nothing.
    EXPECT_EQ(label("append-total"), u"COD: 150 EGP"_s);
    EXPECT_EQ(add()->text(), u"إضافة (2) للشيت"_s);
}

TEST_F(AppendShipmentsTest, ABurstOfScansWhileALookUpIsSlowKeepsItsOrderAndNothingReachesTheNote) {
    QStringList codes;
    QStringList awbs;
    for (int n = 0; n < 20; ++n) {
        const QString id = u"s%1"_s.arg(n);
        lookup.shipments[u"AWB-"_s + id] = readyShipment(id);
        codes << u"AWB-"_s + id;
    }
    // Set before the scans, so that the first look-up stays unanswered while the other 19 codes
    // come in.
    lookup.hold = std::make_unique<test::Gate>();
    open();
    field()->setFocus();
    // Each code goes to the widget that has the focus at that moment. If Return moved the focus
    // on, the next code would end up in the note.
    for (const QString& code : codes) scanInto(qobject_cast<QLineEdit*>(shown->focusWidget()), code);
    // Look-ups run one at a time: while the first is held, the other codes wait in a queue and
    // none of them is asked for.
    EXPECT_EQ(lookup.asked, QStringList{codes.first()});
    EXPECT_EQ(shown->focusWidget(), field());
    EXPECT_TRUE(findByKey<QLineEdit>(shown, u"append-note"_s)->text().isEmpty());
    lookup.hold->open();
    ASSERT_TRUE(waitUntil([&] { return lookup.asked.size() == 20; }));
    EXPECT_EQ(lookup.asked, codes);
    EXPECT_TRUE(showsCards(codes));
    EXPECT_EQ(shown->focusWidget(), field());
}

TEST_F(AppendShipmentsTest, ARemovedShipmentLeavesTheTotalAndCanBeScannedAgain) {
    lookup.shipments[u"AWB-a"_s] = readyShipment(u"a"_s, R"({"status":"in_warehouse","amount_to_collect":100})");
    lookup.shipments[u"AWB-b"_s] = readyShipment(u"b"_s, R"({"status":"in_warehouse","amount_to_collect":40.5})");
    open();
    scanInto(field(), u"AWB-a"_s);
    scanInto(field(), u"AWB-b"_s);
    ASSERT_TRUE(showsCards({u"AWB-a"_s, u"AWB-b"_s}));
    EXPECT_EQ(label("append-total"), u"COD: 140.5 EGP"_s);
    // The remove button is searched for inside the card of shipment a, because its key does not
    // say which card it belongs to.
    click(findByKey<QWidget>(findByKey<QWidget>(shown, u"append-card-a"_s), u"append-remove"_s));
    ASSERT_TRUE(showsCards({u"AWB-b"_s}));
    EXPECT_EQ(label("append-total"), u"COD: 40.5 EGP"_s);
    EXPECT_FALSE(findByKey<TintedNotice>(shown, u"append-message"_s)->isVisibleTo(shown));
    // Removing a shipment must also forget its code, or this scan would be refused as a repeat. It
    // joins again at the end, after b.
    scanInto(field(), u"AWB-a"_s);
    ASSERT_TRUE(showsCards({u"AWB-b"_s, u"AWB-a"_s}));
}

TEST_F(AppendShipmentsTest, TheListIsAppendedInOneRequestAFailureKeepsItAndTheButtonIsBusyMeanwhile) {
    ReplyGate gate;
    // The first request gets the 422, held until the gate is released, and the second one the 200.
    // Holding the first reply gives the test time to look at the busy button.
    backend.on("POST", u"/api/v1/runsheets/7/append"_s)
        .reply(FakeReply(422, R"({"message":"hub mismatch"})").heldBy(gate))
        .reply(200, R"({"data":{}})");
    lookup.shipments[u"AWB-a"_s] = readyShipment(u"a"_s);
    lookup.shipments[u"AWB-b"_s] = readyShipment(u"b"_s);
    open();
    // b is scanned before a, so that the request body below shows scan order and not a sorted
    // list.
    scanInto(field(), u"AWB-b"_s);
    scanInto(field(), u"AWB-a"_s);
    ASSERT_TRUE(showsCards({u"AWB-b"_s, u"AWB-a"_s}));
    typeText(findByKey<QLineEdit>(shown, u"append-note"_s), u"late pickup"_s);
    click(add());
    // The second click falls while the first request is out and must send nothing; the single
    // entry in writes() further down proves it.
    click(add());
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_TRUE(add()->isLoading());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"hub mismatch"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(writes(), QStringList{u"POST /api/v1/runsheets/7/append"_s});
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(showsCards({u"AWB-b"_s, u"AWB-a"_s}));
    // The retry sends the list and the note that were kept after the failure, with nothing scanned
    // or typed again.
    click(add());
    ASSERT_TRUE(waitUntil([&] { return !shown || !shown->isVisible(); }));
    EXPECT_THAT(bodyOf(u"/api/v1/runsheets/7/append"_s), JsonIs(R"({"shipment_ids":["b","a"],"notes":"late pickup"})"));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تمت إضافة 2 شحنة للشيت"_s; })) << lastSnack().toStdString();
}
