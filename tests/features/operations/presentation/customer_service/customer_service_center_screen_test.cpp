/*
 * Drives the whole customer service centre: its four tabs for cases, tickets, contact log and
 * customer requests, the buttons on their cards, and the dialog that records a contact. The
 * fixture scripts a default answer for each of the four lists; a test that needs another clears
 * the route before scripting its own. Tests pick a tab through openCentre, wait for a keyed card,
 * and check the words shown as well as the requests sent. Recorded requests add up within a test,
 * so tests that loop over cases compare counts with those taken at the start of the round.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/customer_service/customer_service_center_screen.h"
#include "features/operations/presentation/customer_service/customer_service_fixture.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

// Three stages of a ticket: t1 open, urgent and past due, t2 resolved with a due date that has
// also passed, t3 closed without one. t2 lacks a subject and a shipment, so its card needs
// fallbacks, and t1's description is long enough to test the line limit. Only t1's created_at ends
// in Z, yet both forms are expected to show 09:15.
const QByteArray threeTickets = R"({"data":[
    {"id":"t1","subject":"Late parcel","status":"open","priority":"urgent","category":"delivery_delay",
     "source":"whatsapp","sla_due_at":"2026-03-02T08:00:00","created_at":"2026-03-01T09:15:00Z",
     "shipment":{"tracking_number":"AWB-1","customer_name":"Mona"},"description":"Customer waited all day at home and called twice; the courier said the address was incomplete and asked for a landmark near the mosque, then promised to come back tomorrow morning before noon without fail, which the customer refused because she travels early."},
    {"id":"t2","status":"resolved","priority":"low","customer_phone":"0100","sla_due_at":"2026-03-01T08:00:00",
     "created_at":"2026-03-01T09:15:00"},
    {"id":"t3","subject":"Refund","status":"closed","created_at":"2026-03-01T09:15:00"}],
    "meta":{"total":3}})";

// q1 has no status and must count as pending. q2 and q3 are settled and have no shipment, and q3's
// type "gift" is one the screen has no words for, so it gets the general title.
const QByteArray threeRequests = R"({"data":[
    {"id":"q1","request_type":"reschedule","customer_phone":"0111","requested_delivery_date":"2026-03-04T00:00:00",
     "notes":"after 5","created_at":"2026-03-01T12:00:00","shipment":{"tracking_number":"AWB-9","customer_name":"Ali"}},
    {"id":"q2","status":"cancelled","request_type":"change_address","requested_address":"5 Nile St",
     "created_at":"2026-03-01T12:00:00"},
    {"id":"q3","status":"approved","request_type":"gift","created_at":"2026-03-01T12:00:00"}]})";

// The second entry has an unknown channel and direction and no links, contact or summary; it must
// still be drawn, as an incoming note with dashes.
const QByteArray twoInteractions = R"({"data":[
    {"channel":"call","direction":"outbound","summary":"Promised delivery","contact_name":"Mona",
     "contact_phone":"0100","created_at":"2026-03-01T10:00:00","shipment":{"tracking_number":"AWB-1"},
     "complaint":{"subject":"Late parcel"}},
    {"channel":"fax","direction":"sideways","created_at":"2026-03-01T11:00:00"}]})";

// Adds the scripted lists and short readers for the centre's keyed texts, chips and posts.
class CustomerServiceCenterTest : public CustomerServiceViewTest {
protected:
    // All four lists get an answer, whichever tab a test is about, since the screen also reads
    // lists whose tab is not in front.
    void SetUp() override {
        CustomerServiceViewTest::SetUp();
        backend.on("GET", u"/api/v1/exceptions"_s).reply(200, R"({"rows":[],"total":0})");
        backend.on("GET", u"/api/v1/complaints"_s).reply(200, threeTickets);
        backend.on("GET", u"/api/v1/customer-requests"_s).reply(200, threeRequests);
        backend.on("GET", u"/api/v1/support-interactions"_s).reply(200, twoInteractions);
    }

    // The screen gets a fixed clock, so which tickets are overdue does not depend on the day the
    // test runs. The tab is chosen after the screen is open, as a user would; 0 is the tab it
    // opens on.
    CustomerServiceCenterScreen* openCentre(int tab) {
        auto* screen = open<CustomerServiceCenterScreen>(&customerServiceNow);
        screen->tabs()->setCurrentIndex(tab);
        return screen;
    }
    // Looks up the key and dereferences the result unchecked, as chip() does: wait with shows()
    // before reading a card.
    QString text(const QString& key) const { return findByKey<ThemedText>(view.get(), key)->text(); }
    QString chip(const QString& key) const { return findByKey<AppStatusChip>(view.get(), key)->label(); }
    // Counts every POST to the path since the test began, not only those of the current screen.
    int posts(const QString& path) const { return int(backend.requestsTo("POST", path).size()); }
};

}  // namespace

// Checks the order of the tabs, then which reads a tab change and the refresh button each cause.
TEST_F(CustomerServiceCenterTest, OpensOnTheCasesAndTheTabsChangeOnlyByTheTabBar) {
    auto* screen = open<CustomerServiceCenterScreen>(&customerServiceNow);
    const QTabBar* tabs = screen->tabs();
    // An assertion, because the texts of tabs 0 to 3 are read next.
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3)}),
              (QStringList{u"الحالات"_s, u"التذاكر"_s, u"السجل"_s, u"طلبات العميل"_s}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    ASSERT_TRUE(waitUntil([&] { return shows(u"cs-exceptions-queue"_s) && reads(u"/api/v1/exceptions"_s) == 1; }));

    // Coming back to the cases reads them afresh; the refresh button leaves them as they are.
    screen->tabs()->setCurrentIndex(1);
    EXPECT_FALSE(shows(u"cs-exceptions-queue"_s));
    screen->tabs()->setCurrentIndex(0);
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/exceptions"_s) == 2; }));
    // The tickets' first read must be in before the refresh, so that the second can be put down to
    // the button.
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/complaints"_s) == 1; }));
    click(screen, u"cs-refresh"_s);
    // The requests and the log reach two reads although their tabs were never opened: one from the
    // screen itself and one from the refresh.
    ASSERT_TRUE(waitUntil([&] {
        return reads(u"/api/v1/complaints"_s) == 2 && reads(u"/api/v1/customer-requests"_s) == 2 &&
               reads(u"/api/v1/support-interactions"_s) == 2;
    }));
    // Checked once the other three reads have arrived, by when a reload of the cases would have
    // been sent too.
    EXPECT_EQ(reads(u"/api/v1/exceptions"_s), 2);
}

// Checks the figures above the tickets, then each card's words and the buttons its status allows.
TEST_F(CustomerServiceCenterTest, TicketsCountTheOverdueAndUrgentAndOfferTheirStatusActions) {
    openCentre(1);
    ASSERT_TRUE(waitUntil([&] { return shows(u"cs-ticket-2"_s); }));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/complaints"_s).first().rawQueryString, "limit=100");
    // Collects the strip's figures as "label=value", so names, numbers and order are compared in
    // one go. Cells that are hidden are left out.
    QStringList figures;
    for (QWidget* cell : findByKey<AppKpiStrip>(view.get(), u"cs-tickets-kpis"_s)->findChildren<QWidget*>(u"app_kpi_cell"_s))
        if (cell->isVisibleTo(view.get()))
            figures << findByKey<ThemedText>(cell, u"app_kpi_label"_s)->text() + u"="_s +
                           findByKey<ThemedText>(cell, u"app_kpi_value"_s)->text();
    // t2 is past due but resolved, so only t1 is overdue.
    EXPECT_EQ(figures, (QStringList{u"إجمالي التذاكر=3"_s, u"عدت ميعادها=1"_s, u"عاجل=1"_s}));

    const struct {
        const char* ticket;
        const char* subject;
        const char* status;
        bool start;
        bool close;
        const char* dates;
    } cards[] = {
        {"cs-ticket-0", "Late parcel", "مفتوحة", true, true, "لازم تتحل قبل: 2026/03/02 08:00 | اتعملت: 2026/03/01 09:15"},
        {"cs-ticket-1", "تذكرة من غير عنوان", "اتحلت", false, true, "لازم تتحل قبل: 2026/03/01 08:00 | اتعملت: 2026/03/01 09:15"},
        {"cs-ticket-2", "Refund", "اتقفلت", false, false, "لازم تتحل قبل: - | اتعملت: 2026/03/01 09:15"},
    };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.ticket);
        const QString key = QString::fromLatin1(c.ticket);
        EXPECT_EQ(text(key + u"-subject"_s), QString::fromUtf8(c.subject));
        EXPECT_EQ(chip(key + u"-status"_s), QString::fromUtf8(c.status));
        EXPECT_EQ(shows(key + u"-start"_s), c.start);
        EXPECT_EQ(shows(key + u"-close"_s), c.close);
        EXPECT_EQ(text(key + u"-dates"_s), QString::fromUtf8(c.dates));
    }
    EXPECT_EQ(text(u"cs-ticket-0-shipment"_s), u"الشحنة: AWB-1 | العميل: Mona"_s);
    // Without a shipment the customer is shown by the ticket's own phone number, and the tracking
    // number is a dash.
    EXPECT_EQ(text(u"cs-ticket-1-shipment"_s), u"الشحنة: - | العميل: 0100"_s);
    // The codes delivery_delay, urgent and whatsapp are shown in Arabic words, not as sent.
    EXPECT_EQ(text(u"cs-ticket-0-labels"_s), u"التصنيف: تأخير تسليم | الأولوية: عاجل | المصدر: واتساب"_s);
    EXPECT_TRUE(text(u"cs-ticket-0-description"_s).startsWith(u"Customer waited all day"_s));
    // At most two lines, whatever the description's length.
    EXPECT_LE(findByKey<ThemedText>(view.get(), u"cs-ticket-0-description"_s)->linesAt(600).size(), 2);
    // t2 has no description, so its card shows no line for one.
    EXPECT_FALSE(shows(u"cs-ticket-1-description"_s));
}

// Each round opens the screen anew and presses one button; two succeed and the last is refused
// with 422. The note sent on closing is a fixed text of the screen's, so it is part of the
// expected body.
TEST_F(CustomerServiceCenterTest, TicketActionsSendTheirTransitionAndReportTheOutcome) {
    const struct {
        const char* button;
        int status;
        const char* body;
        const char* snack;
    } cases[] = {
        {"cs-ticket-0-start", 200, R"({"action":"start"})", "تم تحديث التذكرة"},
        {"cs-ticket-0-close", 200, R"({"action":"close","note":"تم الإغلاق من مركز الخدمة"})", "تم تحديث التذكرة"},
        {"cs-ticket-1-close", 422, R"({"action":"close","note":"تم الإغلاق من مركز الخدمة"})", "ticket locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        signIn(UserProfile{u"u1"_s, u"N"_s, UserRole::customerService, u"co1"_s, 0, std::nullopt});
        // Takes the card's number out of the button's key: "cs-ticket-0-start" split at the dashes
        // has "0" as part 2, which is ticket t1; the other number used here, 1, is t2.
        const QString ticket = QString::fromLatin1(c.button).section(u'-', 2, 2) == u"0"_s ? u"t1"_s : u"t2"_s;
        const QString path = u"/api/v1/complaints/"_s + ticket + u"/transition"_s;
        // Taken before the press because t1 is posted to in two rounds on the same path: the
        // second round starts from 1 and must end at 2.
        const int before = posts(path);
        const qsizetype readsBefore = reads(u"/api/v1/complaints"_s);
        // Clearing drops the reply of an earlier round on this path, so the press gets this
        // round's answer.
        backend.on("POST", path).clear().reply(c.status, c.status == 200 ? QByteArray("{}") : R"({"message":"ticket locked"})");
        openCentre(1);
        ASSERT_TRUE(waitUntil([&] { return shows(QString::fromLatin1(c.button)); }));
        click(view.get(), QString::fromLatin1(c.button));
        // Looks for the words within the toast, since on a refusal only the server's message is
        // given here and the toast may say more around it.
        ASSERT_TRUE(waitUntil([&] { return lastSnack().contains(QString::fromUtf8(c.snack)); })) << lastSnack().toStdString();
        ASSERT_EQ(posts(path), before + 1);
        EXPECT_THAT(backend.requestsTo("POST", path).last().body, JsonIs(c.body));
        // Only a change that went through reads the tickets again.
        const qsizetype expectedReads = readsBefore + 1 + (c.status == 200 ? 1 : 0);
        // Opening the screen costs one read and a successful change one more. The rounds therefore
        // end at 0+1+1=2, 2+1+1=4 and, for the refused one, 4+1+0=5.
        EXPECT_TRUE(waitUntil([&] { return reads(u"/api/v1/complaints"_s) == expectedReads; }));
    }
}

// The gate holds the answer back, so the request is certain to be still running at the second
// press.
TEST_F(CustomerServiceCenterTest, ATicketButtonIsBusyWhileItsRequestRunsSoADoublePressSendsOne) {
    ReplyGate gate;
    backend.on("POST", u"/api/v1/complaints/t1/transition"_s).reply(FakeReply(200, "{}").heldBy(gate));
    openCentre(1);
    ASSERT_TRUE(waitUntil([&] { return shows(u"cs-ticket-0-start"_s); }));
    auto* start = findByKey<AppButton>(view.get(), u"cs-ticket-0-start"_s);
    click(start);
    // Waits until the request has reached the backend, so the busy state checked next belongs to a
    // request under way.
    ASSERT_TRUE(waitUntil([&] { return posts(u"/api/v1/complaints/t1/transition"_s) == 1; }));
    EXPECT_TRUE(start->isLoading());
    // Has to come before the gate opens: once the answer is in, another press would be a new
    // request in its own right.
    click(start);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"تم تحديث التذكرة"_s; }));
    // Counted after the outcome is reported, so that a second request would have had time to
    // arrive.
    EXPECT_EQ(posts(u"/api/v1/complaints/t1/transition"_s), 1);
}

// First the cards in their three states, then both buttons of the pending one.
TEST_F(CustomerServiceCenterTest, CustomerRequestsAreApprovedOrRejectedWhilePending) {
    openCentre(3);
    ASSERT_TRUE(waitUntil([&] { return shows(u"cs-request-2"_s); }));
    // This list is limited with per_page, where the tickets and the log use limit.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/customer-requests"_s).first().rawQueryString, "per_page=100");
    // A title is the request's type and the tracking number, with a dash when there is no
    // shipment. Only the pending request offers approve and reject.
    const struct {
        const char* request;
        const char* title;
        const char* status;
        bool buttons;
    } cards[] = {
        {"cs-request-0", "تغيير ميعاد - AWB-9", "مستني", true},
        {"cs-request-1", "تغيير عنوان - -", "اتلغى", false},
        {"cs-request-2", "طلب - -", "مقبول", false},
    };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.request);
        const QString key = QString::fromLatin1(c.request);
        EXPECT_EQ(text(key + u"-title"_s), QString::fromUtf8(c.title));
        EXPECT_EQ(chip(key + u"-status"_s), QString::fromUtf8(c.status));
        EXPECT_EQ(shows(key + u"-approve"_s), c.buttons);
        EXPECT_EQ(shows(key + u"-reject"_s), c.buttons);
    }
    EXPECT_EQ(text(u"cs-request-0-customer"_s), u"Ali - 0111"_s);
    // A date sent as midnight still shows its time, 00:00.
    EXPECT_EQ(text(u"cs-request-0-date"_s), u"الميعاد المطلوب: 2026/03/04 00:00"_s);
    EXPECT_EQ(text(u"cs-request-0-notes"_s), u"ملاحظات: after 5"_s);
    EXPECT_EQ(text(u"cs-request-1-address"_s), u"العنوان المطلوب: 5 Nile St"_s);
    // A dash for the name and a dash for the phone, joined by " - ".
    EXPECT_EQ(text(u"cs-request-1-customer"_s), u"- - -"_s);

    // Both presses are made on the same screen. The scripted list goes on giving q1 without a
    // status even after the approval, so its reject button is still there for the second press.
    const struct {
        const char* button;
        int status;
        const char* body;
        const char* snack;
    } presses[] = {
        {"cs-request-0-approve", 200, R"({"status":"approved"})", "تم تحديث طلب العميل"},
        {"cs-request-0-reject", 422, R"({"status":"rejected"})", "already handled"},
    };
    for (const auto& c : presses) {
        SCOPED_TRACE(c.button);
        // Both buttons post to the same path: the approval goes from 0 to 1, the rejection from 1
        // to 2.
        const int before = posts(u"/api/v1/customer-requests/q1/handle"_s);
        backend.on("POST", u"/api/v1/customer-requests/q1/handle"_s)
            .clear()
            .reply(c.status, c.status == 200 ? QByteArray("{}") : R"({"message":"already handled"})");
        // Waits again in each round, since the list may be drawn anew after the press before.
        ASSERT_TRUE(waitUntil([&] { return shows(QString::fromLatin1(c.button)); }));
        click(view.get(), QString::fromLatin1(c.button));
        ASSERT_TRUE(waitUntil([&] { return lastSnack().contains(QString::fromUtf8(c.snack)); })) << lastSnack().toStdString();
        ASSERT_EQ(posts(u"/api/v1/customer-requests/q1/handle"_s), before + 1);
        EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/customer-requests/q1/handle"_s).last().body, JsonIs(c.body));
    }
}

// Reads one complete entry and one made of fallbacks.
TEST_F(CustomerServiceCenterTest, InteractionsShowTheirChannelDirectionAndLinks) {
    openCentre(2);
    ASSERT_TRUE(waitUntil([&] { return shows(u"cs-interaction-1"_s); }));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/support-interactions"_s).first().rawQueryString, "limit=150");
    EXPECT_EQ(text(u"cs-interaction-0-title"_s), u"مكالمة - صادر"_s);
    EXPECT_EQ(text(u"cs-interaction-0-summary"_s), u"Promised delivery"_s);
    // The links name the shipment by its tracking number and the ticket by its subject.
    EXPECT_EQ(text(u"cs-interaction-0-links"_s), u"الشحنة: AWB-1 | التذكرة: Late parcel"_s);
    EXPECT_EQ(text(u"cs-interaction-0-contact"_s), u"Mona - 0100"_s);
    EXPECT_EQ(text(u"cs-interaction-0-date"_s), u"2026/03/01 10:00"_s);
    EXPECT_EQ(text(u"cs-interaction-1-title"_s), u"ملاحظة - وارد"_s);
    EXPECT_EQ(text(u"cs-interaction-1-summary"_s), u"-"_s);
    EXPECT_EQ(text(u"cs-interaction-1-links"_s), u"الشحنة: - | التذكرة: -"_s);
    EXPECT_EQ(text(u"cs-interaction-1-contact"_s), u"- - -"_s);
}

// Two lists come back empty and one fails; each tab must say so in its own words and give the
// message the full area.
TEST_F(CustomerServiceCenterTest, EmptyAndFailedListsShowTheirTabsWords) {
    // Drops the fixture's filled answers, which would otherwise be given first. The empty "meta"
    // also leaves the ticket total out.
    backend.on("GET", u"/api/v1/complaints"_s).clear().reply(200, R"({"data":[],"meta":{}})");
    backend.on("GET", u"/api/v1/support-interactions"_s).clear().reply(200, R"({"data":[]})");
    backend.on("GET", u"/api/v1/customer-requests"_s).clear().reply(503, R"({"message":"maintenance"})");
    // The words for the failed requests are only the beginning of the message, up to the colon, so
    // the check does not cover what follows it.
    const struct {
        int tab;
        const char* body;
        const char* words;
    } cases[] = {
        {1, "cs-tickets-body", "مفيش تذاكر خدمة عملاء"},
        {2, "cs-interactions-body", "مفيش مكالمات أو رسايل متسجلة لسه"},
        {3, "cs-requests-body", "طلبات العملاء ماتحملتش: "},
    };
    auto* screen = openCentre(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        screen->tabs()->setCurrentIndex(c.tab);
        QWidget* body = findByKey(screen, QString::fromLatin1(c.body));
        // Gathers afresh on each call, because the tab's content is replaced while the wait runs.
        // Hidden texts are skipped, so words that are in the widget tree but not shown do not
        // count.
        const auto words = [body] {
            QStringList all;
            for (ClampedText* text : body->findChildren<ClampedText*>())
                if (text->isVisibleTo(body)) all << text->text();
            return all.join(u"\n"_s);
        };
        EXPECT_TRUE(waitUntil([&] { return words().contains(QString::fromUtf8(c.words)); })) << words().toStdString();
        // The placeholder gets the tab's room, not a line of it.
        QWidget* placeholder = body->findChild<QWidget*>(c.tab == 3 ? u"async_error"_s : u"async_empty"_s);
        ASSERT_NE(placeholder, nullptr);
        // A placeholder squeezed into a single row would be far lower than 300 pixels.
        EXPECT_GT(placeholder->height(), 300);
    }
}

// Follows one contact through three stages in the same dialog: stopped by the missing summary,
// refused by the server, then recorded.
TEST_F(CustomerServiceCenterTest, TheContactDialogChecksTheSummaryAndSendsWhatWasTyped) {
    // The first answer is a refusal held at the gate, the second a success. A double press that
    // got through would use up the success too early.
    ReplyGate gate;
    backend.on("POST", u"/api/v1/support-interactions"_s)
        .reply(FakeReply(422, R"({"message":"shipment unknown"})").heldBy(gate))
        .reply(201, R"({"data":{"id":"i9"}})");
    auto* screen = openCentre(0);
    click(screen, u"cs-add-interaction"_s);
    // A guarded pointer, because the dialog may be deleted when it closes; it then reads as null
    // instead of dangling, which the wait further down relies on.
    QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);

    // Blanks alone count as no summary: the dialog shows its message and sends nothing.
    typeText(findByKey<QPlainTextEdit>(dialog, u"cs-interaction-summary"_s), u"   "_s);
    click(dialog, u"cs-interaction-save"_s);
    EXPECT_EQ(findByKey<QLabel>(dialog, u"cs-interaction-summary-error"_s)->text(), u"اكتب ملخص التواصل"_s);
    EXPECT_EQ(posts(u"/api/v1/support-interactions"_s), 0);

    // Index 1 stands for "outbound" in the direction box and for "call" in the channel box, as the
    // body sent below confirms.
    findByKey<QComboBox>(dialog, u"cs-interaction-direction"_s)->setCurrentIndex(1);
    findByKey<QComboBox>(dialog, u"cs-interaction-channel"_s)->setCurrentIndex(1);
    // Blanks around the text are typed on purpose, here and in the phone and summary fields, to
    // see them trimmed in the request.
    typeText(findByKey<QLineEdit>(dialog, u"cs-interaction-shipment"_s), u" s7 "_s);
    typeText(findByKey<QLineEdit>(dialog, u"cs-interaction-phone"_s), u"0100 "_s);
    typeText(findByKey<QPlainTextEdit>(dialog, u"cs-interaction-summary"_s), u"Called back  "_s);
    auto* save = findByKey<AppButton>(dialog, u"cs-interaction-save"_s);
    click(save);
    ASSERT_TRUE(waitUntil([&] { return posts(u"/api/v1/support-interactions"_s) == 1; }));
    // The save button is busy for as long as the gate holds the answer.
    EXPECT_TRUE(save->isLoading());
    click(save);  // a second press while the first runs sends nothing
    gate.release();
    // The button is free again after the refusal, which is what makes another try possible.
    ASSERT_TRUE(waitUntil([&] { return !save->isLoading(); }));
    EXPECT_TRUE(lastSnack().contains(u"shipment unknown"_s)) << lastSnack().toStdString();
    EXPECT_TRUE(dialog->isVisible());  // what was typed stays for another try
    // The field keeps its blanks: trimming applies to what is sent, not to what was typed.
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"cs-interaction-shipment"_s)->text(), u" s7 "_s);
    EXPECT_EQ(posts(u"/api/v1/support-interactions"_s), 1);

    click(save);
    // The dialog may be gone or merely hidden; either counts as closed.
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    // The values are trimmed (" s7 " goes out as "s7"), while the name left empty and the ticket
    // that was not given go out as null, not as empty strings.
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/support-interactions"_s).last().body,
                JsonIs(R"({"complaint_id":null,"shipment_id":"s7","direction":"outbound","channel":"call",
                           "contact_name":null,"contact_phone":"0100","summary":"Called back"})"));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم تسجيل التواصل"_s; })) << lastSnack().toStdString();
    // A recorded contact reads the log and the tickets again.
    EXPECT_TRUE(waitUntil([&] { return reads(u"/api/v1/support-interactions"_s) >= 1 && reads(u"/api/v1/complaints"_s) >= 1; }));
}

// The summary typed here would be accepted, so cancelling is the only thing that keeps it from
// being sent.
TEST_F(CustomerServiceCenterTest, CancellingTheDialogRecordsNothing) {
    auto* screen = openCentre(0);
    click(screen, u"cs-add-interaction"_s);
    QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    typeText(findByKey<QPlainTextEdit>(dialog, u"cs-interaction-summary"_s), u"Called"_s);
    click(dialog, u"cs-interaction-cancel"_s);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    // Checked after the dialog has closed, so a request sent on closing would be counted.
    EXPECT_EQ(posts(u"/api/v1/support-interactions"_s), 0);
}

// Pictures each tab under each look, and the contact dialog once per look.
TEST_F(CustomerServiceCenterTest, GalleryImages) {
    // The fixture's list of cases is empty; this one gives the first tab a card to show.
    backend.on("GET", u"/api/v1/exceptions"_s)
        .clear()
        .reply(200, R"({"rows":[{"alert_id":"s1","title":"Late delivery","severity_sla":"warning",
            "tracking_number":"AWB-1","customer_name":"Mona","shipment_status":"out_for_delivery","age_hours":5,
            "next_action":"review_attempts"}],"total":1})");
    // The last column is the key that must be visible before the picture is taken. For the three
    // lists it is the last card, so the list is drawn to its end.
    const struct {
        int tab;
        const char* name;
        const char* shown;
    } tabs[] = {{0, "cases", "cs-case-0"},
                {1, "tickets", "cs-ticket-2"},
                {2, "log", "cs-interaction-1"},
                {3, "requests", "cs-request-2"}};
    for (const GalleryLook& look : galleryLooks) {
        for (const auto& t : tabs) {
            // Names both the look and the tab, since either loop may be the one that fails.
            SCOPED_TRACE(std::string(look.name) + " " + t.name);
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            // The direction follows the look's language and is applied before the screen is built.
            applyLanguageChange(QString::fromLatin1(look.language) == u"ar"_s ? Qt::RightToLeft : Qt::LeftToRight);
            auto* screen = openCentre(t.tab);
            ASSERT_TRUE(waitUntil([&] { return shows(QString::fromLatin1(t.shown)); }));
            EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
            EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"customer_service_center_"_s + QString::fromLatin1(t.name) +
                                                           u"_"_s + QString::fromLatin1(look.name))));
            // The dialog looks the same from any tab, so it is opened from the first one only.
            if (t.tab == 0) {
                click(screen, u"cs-add-interaction"_s);
                AppDialog* dialog = waitForOpenDialog(*screen);
                ASSERT_NE(dialog, nullptr);
                click(dialog, u"cs-interaction-save"_s);  // shows the summary's message
                QApplication::processEvents();            // and lays the form out around it
                EXPECT_TRUE(grabToPng(dialog, galleryImagePath(u"customer_service_contact_dialog_"_s +
                                                               QString::fromLatin1(look.name))));
                // Closed before the view under it is destroyed.
                dialog->dismiss();
            }
            // The screen goes while this look's language still holds; the next round builds its
            // own.
            view.reset();
        }
    }
    // Puts the application's theme back to light for the tests that follow in the same process.
    applyThemeToApplication(AppTheme::lightTheme());
}
