/*
 * Drives the follow-up page with its tabs for delayed shipments, route plans and delivery
 * attempts, and the dialogs opened from it, against a scripted backend. Lists are read when their
 * tab is first shown; a saved attempt, an optimised plan or an automatic assignment makes the page
 * read a list again, which the tests see by counting GET requests. The tests of these actions
 * share one pattern: hold the first reply with a ReplyGate, click a second time, release, and
 * check that one request was sent. The day is fixed through testToday, so dates in labels and
 * request bodies can be written out.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/operations_screen_fixture.h"
#include "features/operations/presentation/follow_up/advanced_operations_screen.h"
#include "features/operations/presentation/follow_up/follow_up_cards.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QPointer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>

using namespace tarvo;

namespace {

const QString shipmentsPath = u"/api/v1/shipments"_s;
const QString plansPath = u"/api/v1/route-plans"_s;

const QByteArray twoDelayed = R"({"data":[
    {"id":"s1","tracking_number":"AWB-1","customer_name":"Mona","customer_phone":"0100","city":"Giza",
     "status":"in_warehouse","updated_at":"2026-03-01T08:30:00Z","zone":{"name":"Dokki"},
     "merchant":{"store_name":"Shop","full_name":"Ali"},"courier":{"full_name":"Sami"}},
    {"id":"s2","tracking_number":"AWB-2","status":"rescheduled","merchant":{"full_name":"Ali"}}]})";

// The stops come as 2 then 1 to show whether the page sorts them, and the second plan has null in
// place of a list of stops.
const QByteArray onePlan = R"({"data":[{"id":"p1","route_date":"2026-03-02","capacity_limit":40,"status":"active",
    "courier":{"full_name":"Sami"},"zone":{"name":"Dokki"},"hub":{"name":"Main"},
    "stops":[{"stop_order":2,"status":"done","shipment":{"tracking_number":"B","customer_name":"Mona","city":"Giza",
                                                       "customer_address":"12 Nile St"}},
             {"stop_order":1,"shipment":{"tracking_number":"A"}}]},
    {"id":"p2","status":"planned","stops":null}]})";

// Handed to the page in place of the real date. Today is thus 2026-03-02 and the picker's tomorrow
// is 2026-03-03 whenever the tests run.
QDate testToday() { return QDate(2026, 3, 2); }

class AdvancedOperationsScreenTest : public OperationsScreenTest {
protected:
    // Set by openPage, so it can be used only after that call and only as long as that page is
    // open.
    AdvancedOperationsScreen* page = nullptr;

    void openPage() { page = open<AdvancedOperationsScreen>(&testToday); }

    // Counts only cards that would show if the screen did. Cards on a tab that isn't in front are
    // left out, so a test has to select the tab before it waits for its cards.
    template <typename Card>
    QList<Card*> cards() const {
        QList<Card*> shown;
        for (Card* card : screen->findChildren<Card*>())
            if (card->parentWidget() && card->isVisibleTo(screen.get())) shown << card;
        return shown;
    }
    static QString textOf(QWidget* root, const QString& key) { return findByKey<ThemedText>(root, key)->text(); }

    // Waits for the two rows of twoDelayed, so the test must have set that reply first. ASSERT
    // can't be used in a function that returns a value; after a failed wait the code runs on, and
    // value(0) then gives null instead of reading past the end of the list.
    DelayedShipmentCard* firstDelayed() {
        EXPECT_TRUE(waitUntil([&] { return cards<DelayedShipmentCard>().size() == 2; }));
        return cards<DelayedShipmentCard>().value(0);
    }
    // Callers that go on to close the dialog keep the result in a QPointer, which turns null if
    // the dialog is deleted.
    AppDialog* openFromCard(const QString& key) {
        click(firstDelayed(), key);
        return waitForOpenDialog(*screen);
    }
};

}  // namespace

TEST_F(AdvancedOperationsScreenTest, DelayedCardsShowEachRowAndTheOtherTabsReadOnlyWhenFirstShown) {
    backend.on("GET", shipmentsPath).reply(200, twoDelayed);
    backend.on("GET", plansPath).reply(200, onePlan);
    openPage();
    // Called only for its wait: the cards are there once it returns.
    firstDelayed();
    const QList<DelayedShipmentCard*> delayed = cards<DelayedShipmentCard>();
    // The second column shows what stands in for missing data: mostly a dash, but a text of its
    // own for the courier. The merchant line prefers store_name, so the first row shows Shop
    // although full_name is Ali, and the second falls back to Ali.
    const struct {
        const char* key;
        QString first, second;
    } lines[] = {
        {"delayed-title", u"AWB-1 - Mona"_s, u"AWB-2 - -"_s},
        {"delayed-phone", u"0100"_s, u"-"_s},
        {"delayed-place", u"Giza (Dokki)"_s, u"- (-)"_s},
        {"delayed-merchant", u"Shop"_s, u"Ali"_s},
        {"delayed-courier", u"Sami"_s, u"من غير مندوب"_s},
        {"delayed-updated", u"آخر تحديث: 2026/03/01 08:30"_s, u"آخر تحديث: -"_s},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.key);
        EXPECT_EQ(textOf(delayed[0], QString::fromLatin1(line.key)), line.first);
        EXPECT_EQ(textOf(delayed[1], QString::fromLatin1(line.key)), line.second);
    }
    // The delayed list has already arrived by now, so a page that read all its lists on opening
    // would have asked for the plans too.
    EXPECT_EQ(sent("GET", plansPath), 0);

    page->tabs()->setCurrentIndex(1);
    ASSERT_TRUE(waitUntil([&] { return cards<RoutePlanCard>().size() == 2; }));
    RoutePlanCard* plan = cards<RoutePlanCard>()[0];
    EXPECT_EQ(textOf(plan, u"route-plan-title"_s), u"Sami - 2026-03-02"_s);
    EXPECT_EQ(textOf(plan, u"route-plan-subtitle"_s), u"المنطقة: Dokki | المخزن: Main | السعة: 40"_s);
    auto* optimize = findByKey<AppButton>(plan, u"route-plan-optimize"_s);
    // The button lies in the folded part of the row, so it exists but doesn't show until the
    // header is clicked.
    EXPECT_FALSE(optimize->isVisibleTo(plan));
    click(plan, u"route-plan-row-header"_s);
    EXPECT_TRUE(optimize->isVisibleTo(plan));
    QStringList stops;
    for (QWidget* stop : plan->findChildren<QWidget*>(u"route-stop"_s))
        stops << textOf(stop, u"route-stop-order-text"_s) + u" "_s + textOf(stop, u"route-stop-title"_s);
    EXPECT_EQ(stops, (QStringList{u"2 B"_s, u"1 A"_s}));  // as the backend gives them, not sorted
    RoutePlanCard* bare = cards<RoutePlanCard>()[1];
    // A null list of stops is shown like an empty one, with a line of its own.
    EXPECT_EQ(textOf(bare, u"route-plan-no-stops"_s), u"مفيش محطات على الخط"_s);

    page->tabs()->setCurrentIndex(2);
    // Several lists can have a title under this key, so both the text and its visibility decide
    // which one is meant.
    ASSERT_TRUE(waitUntil([&] {
        for (ClampedText* title : screen->findChildren<ClampedText*>(u"app_empty_title"_s))
            if (title->isVisibleTo(screen.get()) && title->text() == u"مفيش محاولات تسليم متسجلة"_s) return true;
        return false;
    }));
    // Moving through the tabs has added no further read: each of these two lists was asked for
    // once.
    EXPECT_EQ(sent("GET", shipmentsPath), 1);
    EXPECT_EQ(sent("GET", plansPath), 1);
}

TEST_F(AdvancedOperationsScreenTest, AFailedListShowsItsLineAndTheHeaderRefreshReadsTheThreeListsAgain) {
    // The first read fails and the second succeeds with no rows, so the empty text at the end
    // proves that the error gave way to the new result.
    backend.on("GET", shipmentsPath).reply(500, R"({"message":"down"})").reply(200, R"({"data":[]})");
    backend.on("GET", plansPath).reply(200, R"({"data":[]})");
    openPage();
    auto* error = findByKey<QLabel>(screen.get(), u"delayed-shipments-error"_s);
    ASSERT_TRUE(waitUntil([&] { return error->isVisibleTo(screen.get()); }));
    EXPECT_TRUE(error->text().startsWith(u"الشحنات المتأخرة ماتحملتش: "_s)) << error->text().toStdString();
    // Some reason must follow the prefix; its wording is left open here.
    EXPECT_GT(error->text().size(), QString(u"الشحنات المتأخرة ماتحملتش: "_s).size());
    EXPECT_EQ(screen->findChild<QWidget*>(u"app_error_retry"_s), nullptr);  // the header's refresh serves instead

    // Brings the plans to their first read before the refresh. The 2 expected for them below is
    // then this read plus the one from the refresh.
    page->tabs()->setCurrentIndex(1);
    ASSERT_TRUE(backend.waitForRequest(2));
    click(screen.get(), u"advanced-operations-refresh"_s);
    // The shipments are read again although the plans tab is in front, so the refresh isn't
    // limited to the tab on screen.
    ASSERT_TRUE(waitUntil([&] { return sent("GET", shipmentsPath) == 2 && sent("GET", plansPath) == 2; }));
    page->tabs()->setCurrentIndex(0);
    ASSERT_TRUE(waitUntil([&] {
        for (ClampedText* title : screen->findChildren<ClampedText*>(u"app_empty_title"_s))
            if (title->text() == u"مفيش شحنات متأخرة أو واقفة دلوقتي"_s && title->isVisibleTo(screen.get())) return true;
        return false;
    }));
}

TEST_F(AdvancedOperationsScreenTest, AnAttemptIsSentOnceWhileItRunsKeepsItsDialogOnFailureAndRefreshesTheList) {
    ReplyGate gate;
    backend.on("GET", shipmentsPath).reply(200, twoDelayed);
    backend.on("POST", u"/api/v1/shipments/s1/attempts"_s)
        .reply(FakeReply(422, R"({"message":"shipment is closed"})").heldBy(gate))
        .reply(201, R"({"data":{}})");
    openPage();
    // The dialog goes away after the successful save, and the QPointer lets the wait below ask
    // about it even if it has been deleted.
    QPointer<AppDialog> dialog = openFromCard(u"delayed-record-attempt"_s);
    ASSERT_NE(dialog, nullptr);
    auto* outcome = findByKey<QComboBox>(dialog, u"attempt-outcome"_s);
    QStringList offered;
    // Joins the stored value and the label of each entry, so one comparison fixes the words sent
    // to the backend, the Arabic texts and their order.
    for (int i = 0; i < outcome->count(); ++i) offered << outcome->itemData(i).toString() + u"="_s + outcome->itemText(i);
    EXPECT_EQ(offered, (QStringList{u"delivered=اتسلمت"_s, u"partial_delivered=تسليم جزئي"_s, u"failed=فشلت"_s,
                                    u"rescheduled=اتأجلت"_s, u"returned=مرتجع"_s}));
    EXPECT_EQ(outcome->currentData().toString(), u"failed"_s);
    // Chosen by its stored value, so the step doesn't depend on the entry's position.
    outcome->setCurrentIndex(outcome->findData(u"rescheduled"_s));
    // The spaces around the reason are there to be trimmed in the request, and notes made only of
    // spaces are to be left out of it.
    typeText(findByKey<QLineEdit>(dialog, u"attempt-reason"_s), u"  closed shop "_s);
    typeText(findByKey<QPlainTextEdit>(dialog, u"attempt-notes"_s), u"   "_s);
    click(dialog, u"attempt-next-day"_s);
    AppDialog* picker = waitForOpenDialog(*screen);
    // Two dialogs are open now, and the clicks that follow need the picker, not the one beneath
    // it.
    ASSERT_NE(picker, dialog.data());
    click(picker, u"attempt-next-day-ok"_s);  // the picker opens on tomorrow
    ASSERT_TRUE(waitUntil([&] { return findByKey<AppButton>(dialog, u"attempt-next-day"_s)->text() == u"2026/03/03"_s; }));

    auto* save = findByKey<AppButton>(dialog, u"attempt-save"_s);
    click(save);
    ASSERT_TRUE(waitUntil([&] { return sent("POST", u"/api/v1/shipments/s1/attempts"_s) == 1; }));
    EXPECT_TRUE(save->isLoading());
    // The first request is still held, so this click meets a running save. Its effect is checked
    // only after the release, when a second request would have shown up in the count.
    click(save);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !save->isLoading(); }));
    EXPECT_EQ(sent("POST", u"/api/v1/shipments/s1/attempts"_s), 1);
    EXPECT_EQ(lastSnack(), u"shipment is closed"_s);
    EXPECT_TRUE(dialog->isVisible());
    // The field keeps the text as typed, spaces included: the trimming applies to what is sent,
    // not to what the user sees.
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"attempt-reason"_s)->text(), u"  closed shop "_s);

    // Saves again without filling anything in, so the body checked below also proves that the
    // failed try kept the outcome, reason and day.
    click(save);
    // The null check comes first, because the dialog may already be deleted when the wait looks at
    // it.
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    // The day chosen as 2026/03/03 goes out as midnight without a time zone, the reason is
    // trimmed, and the blank notes leave no key behind.
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/shipments/s1/attempts"_s).last().body,
                JsonIs(R"({"status":"rescheduled","reason":"closed shop","next_attempt_at":"2026-03-03T00:00:00.000"})"));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"تم تسجيل المحاولة"_s; })) << lastSnack().toStdString();
    // One read came from opening the page, the second follows the saved attempt.
    EXPECT_TRUE(waitUntil([&] { return sent("GET", shipmentsPath) == 2; }));
}

TEST_F(AdvancedOperationsScreenTest, SendingACodeSaysItWentWithoutShowingItAndTheTypedCodeIsCheckedAsTyped) {
    ReplyGate gate;
    backend.on("GET", shipmentsPath).reply(200, twoDelayed);
    // The first reply contains the code itself, which gives the checks below something that could
    // leak into the window.
    backend.on("POST", u"/api/v1/shipments/s1/otp"_s)
        .reply(FakeReply(200, R"({"data":{"code":"482913"}})").heldBy(gate))
        .reply(422, R"({"message":"sms gateway down"})");
    backend.on("POST", u"/api/v1/shipments/s1/otp/verify"_s)
        .reply(422, R"({"message":"wrong code"})")
        .reply(200, R"({"data":{"verified":true}})");
    openPage();
    QPointer<AppDialog> dialog = openFromCard(u"delayed-delivery-code"_s);
    ASSERT_NE(dialog, nullptr);

    auto* send = findByKey<AppButton>(dialog, u"delivery-code-send"_s);
    click(send);
    ASSERT_TRUE(waitUntil([&] { return sent("POST", u"/api/v1/shipments/s1/otp"_s) == 1; }));
    // Clicked while the first request is held; the count after the release must still be 1.
    click(send);
    EXPECT_TRUE(send->isLoading());
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"اتبعت كود التسليم للعميل"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(sent("POST", u"/api/v1/shipments/s1/otp"_s), 1);
    // The code is the customer's: no snackbar, label or field of the window shows it.
    for (SnackbarToast* toast : screen->window()->findChildren<SnackbarToast*>())
        EXPECT_FALSE(toast->message().contains(u"482913"_s));
    // Searches the whole window, not just the dialog, so a label on the page behind it counts as
    // well.
    for (QLabel* label : screen->window()->findChildren<QLabel*>()) EXPECT_FALSE(label->text().contains(u"482913"_s));
    for (ThemedText* text : screen->window()->findChildren<ThemedText*>()) EXPECT_FALSE(text->text().contains(u"482913"_s));
    // The field isn't filled in from the reply either: the courier's side has to type what the
    // customer reads out.
    EXPECT_TRUE(findByKey<QLineEdit>(dialog, u"delivery-code-field"_s)->text().isEmpty());
    // The same button works again once the first request is done, and a failed send shows the
    // backend's own message.
    click(send);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"sms gateway down"_s; })) << lastSnack().toStdString();

    // The space at the end is deliberate. A code is sent exactly as typed, unlike the reason of an
    // attempt, which is trimmed.
    typeText(findByKey<QLineEdit>(dialog, u"delivery-code-field"_s), u"4829 "_s);
    click(dialog, u"delivery-code-verify"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"wrong code"_s; })) << lastSnack().toStdString();
    // Pressed again without retyping, so the second request depends on the field still holding its
    // text after the refusal.
    click(dialog, u"delivery-code-verify"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"الكود صح"_s; })) << lastSnack().toStdString();
    // Covers both tries, the refused and the accepted one.
    for (const RecordedRequest& request : backend.requestsTo("POST", u"/api/v1/shipments/s1/otp/verify"_s))
        EXPECT_THAT(request.body, JsonIs(R"({"code":"4829 "})"));
    // A correct code leaves the dialog open with its text in place; it closes only through the
    // button below.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"delivery-code-field"_s)->text(), u"4829 "_s);
    click(dialog, u"delivery-code-close"_s);
    EXPECT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
}

TEST_F(AdvancedOperationsScreenTest, OptimisingAPlanSendsOneRequestAndSaysHowManyStopsMoved) {
    ReplyGate gate;
    // The delayed tab is in front when the page opens and reads its list, so this path needs a
    // reply even though the test is about plans.
    backend.on("GET", shipmentsPath).reply(200, R"({"data":[]})");
    backend.on("GET", plansPath).reply(200, onePlan);
    backend.on("POST", u"/api/v1/route-plans/p1/optimize"_s)
        .reply(FakeReply(200, R"({"data":{"updated":7}})").heldBy(gate))
        .reply(409, R"({"message":"planner offline"})");
    openPage();
    page->tabs()->setCurrentIndex(1);
    ASSERT_TRUE(waitUntil([&] { return cards<RoutePlanCard>().size() == 2; }));
    click(cards<RoutePlanCard>()[0], u"route-plan-row-header"_s);
    auto* optimize = findByKey<AppButton>(cards<RoutePlanCard>()[0], u"route-plan-optimize"_s);
    click(optimize);
    ASSERT_TRUE(waitUntil([&] { return sent("POST", u"/api/v1/route-plans/p1/optimize"_s) == 1; }));
    EXPECT_TRUE(optimize->isLoading());
    // A second click during the held request, which must not send another one.
    click(optimize);
    gate.release();
    // The 7 is taken from data.updated in the reply and not worked out from the plan, which has
    // only two stops.
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"اترتبت 7 نقطة في المسار"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(sent("POST", u"/api/v1/route-plans/p1/optimize"_s), 1);
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/route-plans/p1/optimize"_s).first().body, JsonIs("{}"));
    // Waits for the second read and for its cards, so the next clicks don't land on a list that is
    // about to be replaced.
    ASSERT_TRUE(waitUntil([&] { return sent("GET", plansPath) == 2 && cards<RoutePlanCard>().size() == 2; }));

    // Looks the card and its button up again, because the read after the optimising may have
    // replaced those used above. The header is clicked first to unfold the row.
    click(cards<RoutePlanCard>()[0], u"route-plan-row-header"_s);
    click(cards<RoutePlanCard>()[0], u"route-plan-optimize"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"planner offline"_s; })) << lastSnack().toStdString();
}

TEST_F(AdvancedOperationsScreenTest, AutoAssignReadsItsFieldsSendsOnceAndSaysHowManyWereAssigned) {
    backend.on("GET", shipmentsPath).reply(200, R"({"data":[]})");
    ReplyGate gate;
    // The first reply is a held refusal, so one run covers both the double click and a dialog that
    // stays open after a failure.
    backend.on("POST", u"/api/v1/dispatch/auto-assign"_s)
        .reply(FakeReply(409, R"({"message":"no couriers"})").heldBy(gate))
        .reply(200, R"({"data":{"assigned":3}})")
        .reply(200, R"({"assigned":1})");
    openPage();
    click(screen.get(), u"advanced-operations-auto-assign"_s);
    QPointer<AppDialog> dialog = waitForOpenDialog(*screen);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"auto-assign-limit"_s)->text(), u"50"_s);
    EXPECT_EQ(findByKey<AppButton>(dialog, u"auto-assign-day"_s)->text(), u"2026/03/02"_s);
    // No number on purpose: a zone that can't be read is left out of the request instead of
    // stopping it.
    typeText(findByKey<QLineEdit>(dialog, u"auto-assign-zone"_s), u"abc"_s);
    // The field starts with 50, so it has to be replaced to become empty. An empty limit is sent
    // as 50 again.
    typeText(findByKey<QLineEdit>(dialog, u"auto-assign-limit"_s), u""_s, Typing::replace);
    auto* run = findByKey<AppButton>(dialog, u"auto-assign-run"_s);
    click(run);
    ASSERT_TRUE(waitUntil([&] { return sent("POST", u"/api/v1/dispatch/auto-assign"_s) == 1; }));
    click(run);
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"no couriers"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(sent("POST", u"/api/v1/dispatch/auto-assign"_s), 1);
    EXPECT_TRUE(dialog->isVisible());

    // An Arabic-Indic four, which must reach the backend as the number 4.
    typeText(findByKey<QLineEdit>(dialog, u"auto-assign-zone"_s), u"٤"_s, Typing::replace);
    typeText(findByKey<QLineEdit>(dialog, u"auto-assign-limit"_s), u"20"_s, Typing::replace);
    click(run);
    ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"اتوزع 3 شحنة تلقائيا"_s; })) << lastSnack().toStdString();
    const QList<RecordedRequest> runs = backend.requestsTo("POST", u"/api/v1/dispatch/auto-assign"_s);
    // The first run had "abc" as its zone and an empty limit, hence no zone_id and a limit of 50.
    // The second has both fields filled, so 4 and 20 go out as numbers.
    EXPECT_THAT(runs[0].body, JsonIs(R"({"limit":50,"route_date":"2026-03-02"})"));
    EXPECT_THAT(runs[1].body, JsonIs(R"({"zone_id":4,"limit":20,"route_date":"2026-03-02"})"));
    // Assigning changes which shipments wait, so the list is read a second time after the
    // successful run.
    EXPECT_TRUE(waitUntil([&] { return sent("GET", shipmentsPath) == 2; }));
}

TEST_F(AdvancedOperationsScreenTest, GalleryImages) {
    backend.on("GET", shipmentsPath).reply(200, twoDelayed);
    backend.on("GET", plansPath).reply(200, onePlan);
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // The look must be complete before openPage, because the page is built under the theme,
        // language and direction in force at that moment.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        QApplication::setLayoutDirection(QString::fromLatin1(look.language) == u"ar"_s ? Qt::RightToLeft : Qt::LeftToRight);
        signIn(UserRole::operation);
        openPage();
        ASSERT_TRUE(waitUntil([&] { return cards<DelayedShipmentCard>().size() == 2; }));
        // Runs once per look, so a control that lacks a name in just one language is caught too;
        // the failure message lists those found.
        EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
        // Taken before the tab changes, since a picture holds only the tab in front.
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"advanced_operations_delayed_"_s + QString::fromLatin1(look.name))));
        page->tabs()->setCurrentIndex(1);
        ASSERT_TRUE(waitUntil([&] { return cards<RoutePlanCard>().size() == 2; }));
        // Unfolds the first plan, so its stops and its button are in the picture.
        click(cards<RoutePlanCard>()[0], u"route-plan-row-header"_s);
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"advanced_operations_plans_"_s + QString::fromLatin1(look.name))));
        // Closes this page before the next look is applied; page is set anew by the openPage of
        // that turn.
        screen.reset();
    }
    // Puts the light theme back for the tests after this one, as the theme is shared by the whole
    // application.
    applyThemeToApplication(AppTheme::lightTheme());
}
