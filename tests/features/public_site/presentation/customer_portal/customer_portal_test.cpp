/*
 * Tests the customer portal's request form, feedback form and tabbed screen under a fixed clock
 * and a fake backend. SetUp() installs a provider scope with the test router and clock, after
 * which a test opens a form or the whole portal, fills it by widget key and submits. Recorded
 * request bodies show what was sent, while the form's own state shows whether it was reset or
 * kept. The date picker runs asynchronously, so pick() starts it, operates the dialog and waits
 * for the result.
 */
#include "core/providers/app_timing_providers.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "features/public_site/presentation/customer_portal/customer_feedback_form.h"
#include "features/public_site/presentation/customer_portal/customer_portal_screen.h"
#include "features/public_site/presentation/customer_portal/customer_request_form.h"
#include "core/widgets/text/themed_text.h"
#include "framework/async/launch.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

// The clock override returns this moment, so the dates in the picker tests count from 6 March
// 2026. The time is mid-afternoon, yet today must still be on offer.
const QDateTime portalNow(QDate(2026, 3, 6), QTime(15, 30));

// The members are public because the fill functions in a table below call pick() through a
// CustomerPortalTest pointer. Protected members could not be reached that way from a test's own
// derived class.
class CustomerPortalTest : public PublicSiteTest {
public:
    std::unique_ptr<ProviderScope> portalScope;

    // The base SetUp() runs first, since the overrides below take the fixture's router by value at
    // this point.
    void SetUp() override {
        PublicSiteTest::SetUp();
        portalScope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>()),
            routerProvider.overrideWithValue(router),
            clockProvider.overrideWithValue(std::function<QDateTime()>([] { return portalNow; })),
        });
    }
    // Reverse order of SetUp(): the scope that refers to the router goes away before the base
    // fixture cleans up.
    void TearDown() override {
        portalScope.reset();
        PublicSiteTest::TearDown();
    }
    // Works for any widget that can be built without arguments. The caller owns the form.
    template <typename Form>
    std::unique_ptr<Form> openForm() {
        auto form = std::make_unique<Form>();
        form->resize(600, 900);
        form->show();
        return form;
    }
    // Multi-line fields have their text set directly; other fields go through typeText(). Both
    // replace what was there.
    static void type(QWidget* root, const QString& key, const QString& text) {
        QWidget* field = findByKey(root, key);
        if (auto* lines = qobject_cast<QPlainTextEdit*>(field)) lines->setPlainText(text);
        else typeText(field, text, Typing::replace);
    }
    // Uses the kind's position in customerRequestKinds() as the combo box index, so the box must
    // list the kinds in that same order.
    static void chooseKind(QWidget* form, CustomerRequestKind kind) {
        findByKey<QComboBox>(form, u"request-kind"_s)->setCurrentIndex(int(customerRequestKinds().indexOf(kind)));
    }
    static QString error(QWidget* root, const QString& key) {
        auto* line = findByKey<QLabel>(root, key);
        return line->isHidden() ? QString() : line->text();
    }
    // Opens the picker, sets the day (none: cancels) and waits for it to close.
    void pick(CustomerRequestForm* form, std::optional<QDate> day, QCalendarWidget** seen = nullptr) {
        // Started without waiting for its end, because the steps below have to press the dialog's
        // buttons before picking can finish.
        launch(form->pickDate(), "picking in a test");
        AppDialog* picker = waitForOpenDialog(*form->window());
        // A failed ASSERT leaves pick() only, not the calling test, and needs a function that
        // returns void.
        ASSERT_NE(picker, nullptr);
        auto* calendar = findByKey<QCalendarWidget>(picker, u"request-date-picker-calendar"_s);
        // With seen given, pick() returns here with the dialog still open, and the caller has to
        // close it. The day argument is then ignored.
        if (seen) *seen = calendar;
        if (seen) return;
        if (day) calendar->setSelectedDate(*day);
        // The dialog may be deleted as it closes. QPointer turns null in that case, where a plain
        // pointer would dangle during the wait.
        const QPointer<AppDialog> open(picker);
        click(picker, day ? u"request-date-picker-ok"_s : u"request-date-picker-cancel"_s);
        // The chosen date may arrive after the dialog has gone, so a picked day is waited for as
        // well. After a cancel, closing is enough.
        ASSERT_TRUE(waitUntil([&] { return (!open || !open->isVisible()) && (!day || form->chosenDate() == day); }));
    }
};

}  // namespace

TEST_F(CustomerPortalTest, ThePickerOffersTodayToFortyFiveDaysOnStartingTomorrow) {
    auto form = openForm<CustomerRequestForm>();
    QCalendarWidget* calendar = nullptr;
    // Leaves the picker open so that its limits can be read; the click on OK further down closes
    // it.
    pick(form.get(), std::nullopt, &calendar);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate(), QDate(2026, 3, 7));
    EXPECT_EQ(calendar->minimumDate(), QDate(2026, 3, 6));
    // 45 days after 6 March: 25 days to the 31st, then 20 into April.
    EXPECT_EQ(calendar->maximumDate(), QDate(2026, 4, 20));
    calendar->setSelectedDate(QDate(2026, 3, 9));
    click(calendar->window(), u"request-date-picker-ok"_s);
    ASSERT_TRUE(waitUntil([&] { return form->chosenDate() == QDate(2026, 3, 9); }));
    EXPECT_EQ(findByKey<QLineEdit>(form.get(), u"request-date"_s)->text(), u"2026/03/09"_s);
    pick(form.get(), std::nullopt);  // cancelling keeps the earlier choice
    EXPECT_EQ(form->chosenDate(), QDate(2026, 3, 9));
}

TEST_F(CustomerPortalTest, EachKindSendsItsOwnFields) {
    struct Case {
        const char* name;
        std::function<void(CustomerPortalTest*, CustomerRequestForm*)> fill;
        const char* body;
    };
    // The table pins which fields go with a kind. A chosen day is sent whatever the kind, as
    // midnight without a zone, whereas the address goes only with changeAddress. Notes are missing
    // from the body when no details were typed.
    const Case cases[] = {
        {"a new day",
         [](CustomerPortalTest* t, CustomerRequestForm* f) { t->pick(f, QDate(2026, 3, 8)); },
         R"({"tracking_number":"AWB1","customer_phone":"201001234567","request_type":"reschedule",
             "requested_delivery_date":"2026-03-08T00:00:00.000"})"},
        {"a day chosen first stays with a new address",
         [](CustomerPortalTest* t, CustomerRequestForm* f) {
             // The day is picked first, while the form is still on reschedule, its starting kind.
             t->pick(f, QDate(2026, 3, 8));
             chooseKind(f, CustomerRequestKind::changeAddress);
             type(f, u"request-address"_s, u"  12 Nile St  "_s);
         },
         R"({"tracking_number":"AWB1","customer_phone":"201001234567","request_type":"change_address",
             "requested_delivery_date":"2026-03-08T00:00:00.000","requested_address":"12 Nile St"})"},
        {"an address typed under another kind is not sent",
         [](CustomerPortalTest*, CustomerRequestForm* f) {
             // The address is typed under changeAddress and then left behind by the switch to
             // complaint; the expected body has no requested_address.
             chooseKind(f, CustomerRequestKind::changeAddress);
             type(f, u"request-address"_s, u"12 Nile St"_s);
             chooseKind(f, CustomerRequestKind::complaint);
             type(f, u"request-details"_s, u" Late twice "_s);
         },
         R"({"tracking_number":"AWB1","customer_phone":"201001234567","request_type":"complaint","notes":"Late twice"})"},
        {"a day chosen under a new day still goes with a complaint",
         [](CustomerPortalTest* t, CustomerRequestForm* f) {
             // Same switch as in the row before, but with a day: unlike the address, it stays in
             // the body.
             t->pick(f, QDate(2026, 3, 10));
             chooseKind(f, CustomerRequestKind::complaint);
             type(f, u"request-details"_s, u"Rude courier"_s);
         },
         R"({"tracking_number":"AWB1","customer_phone":"201001234567","request_type":"complaint",
             "requested_delivery_date":"2026-03-10T00:00:00.000","notes":"Rude courier"})"},
        {"a return follow-up with its details",
         [](CustomerPortalTest*, CustomerRequestForm* f) {
             // Neither a day nor an address is given, so the body holds the kind and the notes
             // besides the shipment and phone.
             chooseKind(f, CustomerRequestKind::returnFollowup);
             type(f, u"request-details"_s, u"Handed back Monday"_s);
         },
         R"({"tracking_number":"AWB1","customer_phone":"201001234567","request_type":"return_followup",
             "notes":"Handed back Monday"})"},
    };
    FakeRoute& route = backend.on("POST", u"/api/v1/public/customer-requests"_s);
    // This single reply answers the sends of all rows.
    route.reply(201, R"({"data":{"id":"r1"}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = openForm<CustomerRequestForm>();
        type(form.get(), u"request-tracking"_s, u" AWB1 "_s);
        // Sent as 201001234567 in each row: the plus and the spaces are dropped, and the tracking
        // number loses its outer spaces.
        type(form.get(), u"request-phone"_s, u"+20 100 123 4567"_s);
        c.fill(this, form.get());
        const qsizetype before = backend.requests().size();
        click(form.get(), u"request-submit"_s);
        // An ASSERT, because last() below needs the new request to be there.
        ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == before + 1; }));
        EXPECT_THAT(backend.requests().last().body, JsonIs(c.body));
        // A sent request empties the form and starts again on a new day.
        ASSERT_TRUE(waitUntil([&] { return findByKey<QLineEdit>(form.get(), u"request-tracking"_s)->text().isEmpty(); }));
        EXPECT_EQ(form->kind(), CustomerRequestKind::reschedule);
        EXPECT_EQ(form->chosenDate(), std::nullopt);
    }
}

TEST_F(CustomerPortalTest, ArabicIndicDigitsGoAsAsciiAndNotesOfSpacesAsNone) {
    ScopedLanguage english(u"en"_s);
    backend.on("POST", u"/api/v1/public/customer-requests"_s).reply(201, R"({"data":{"id":"r2"}})");
    auto form = openForm<CustomerRequestForm>();
    type(form.get(), u"request-tracking"_s, u"AWB9"_s);
    type(form.get(), u"request-phone"_s, u"+٢٠ ١٠٠-١٢٣ ٤٥٦٧"_s);
    chooseKind(form.get(), CustomerRequestKind::complaint);
    type(form.get(), u"request-details"_s, u"   "_s);
    // First press: the phone is fine, but a complaint requires details and spaces do not count, so
    // nothing may be sent.
    click(form.get(), u"request-submit"_s);
    EXPECT_EQ(error(form.get(), u"request-phone-error"_s), QString());
    EXPECT_EQ(error(form.get(), u"request-details-error"_s), u"This field is required"_s) << "spaces are no details";
    EXPECT_TRUE(backend.requests().isEmpty());
    // Details get real text under one kind and are overwritten with spaces under changeAddress,
    // where they are optional. The second press therefore passes, and the body has no notes key.
    chooseKind(form.get(), CustomerRequestKind::returnFollowup);
    type(form.get(), u"request-details"_s, u"At the hub"_s);
    chooseKind(form.get(), CustomerRequestKind::changeAddress);
    type(form.get(), u"request-address"_s, u"5 Tahrir Sq"_s);
    type(form.get(), u"request-details"_s, u"  "_s);
    click(form.get(), u"request-submit"_s);
    // The first press sent nothing, so the request awaited here comes from the second, and first()
    // below reads it.
    ASSERT_TRUE(backend.waitForRequest(1));
    EXPECT_THAT(backend.requests().first().body,
                JsonIs(R"({"tracking_number":"AWB9","customer_phone":"201001234567","request_type":"change_address",
                           "requested_address":"5 Tahrir Sq"})"));
}

TEST_F(CustomerPortalTest, TheRequestIsCheckedOnSendingThenWhileTyping) {
    ScopedLanguage english(u"en"_s);
    auto form = openForm<CustomerRequestForm>();
    type(form.get(), u"request-phone"_s, u"12345"_s);
    EXPECT_EQ(error(form.get(), u"request-phone-error"_s), QString());  // nothing while typing at first
    // The first press turns the checks on; from here the labels follow changes without another
    // press.
    click(form.get(), u"request-submit"_s);
    EXPECT_EQ(error(form.get(), u"request-tracking-error"_s), u"This field is required"_s);
    EXPECT_EQ(error(form.get(), u"request-phone-error"_s), u"Enter a valid phone number (7–15 digits)"_s);
    // Expected because the form starts as a reschedule, the kind that needs a date.
    EXPECT_EQ(error(form.get(), u"request-date-error"_s), u"Please select a new delivery date"_s);
    EXPECT_EQ(error(form.get(), u"request-details-error"_s), QString());  // notes are optional here
    chooseKind(form.get(), CustomerRequestKind::complaint);
    // Switching the kind is enough to run the checks again: the details that were optional for a
    // new day are now required.
    EXPECT_EQ(error(form.get(), u"request-details-error"_s), u"This field is required"_s);
    type(form.get(), u"request-phone"_s, u"01001234567"_s);
    EXPECT_EQ(error(form.get(), u"request-phone-error"_s), QString());  // checked as it changes now
    // The form was never complete, so neither the press nor the later changes may send; that is
    // also why the test registers no reply.
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(CustomerPortalTest, AFailedSendKeepsTheFormAndShowsTheReason) {
    backend.on("POST", u"/api/v1/public/customer-requests"_s).reply(422, R"({"message":"Shipment not found"})");
    auto form = openForm<CustomerRequestForm>();
    type(form.get(), u"request-tracking"_s, u"AWB1"_s);
    type(form.get(), u"request-phone"_s, u"01001234567"_s);
    chooseKind(form.get(), CustomerRequestKind::complaint);
    type(form.get(), u"request-details"_s, u"Late"_s);
    click(form.get(), u"request-submit"_s);
    // Waits for the button to be enabled again as well, since the request is recorded before the
    // refusal is handled.
    ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == 1 && findByKey<AppButton>(form.get(), u"request-submit"_s)->isEnabled(); }));
    EXPECT_EQ(findByKey<QLineEdit>(form.get(), u"request-tracking"_s)->text(), u"AWB1"_s);
    // A successful send would have put the kind back to reschedule, so complaint shows that no
    // reset took place.
    EXPECT_EQ(form->kind(), CustomerRequestKind::complaint);
    EXPECT_EQ(findByKey<QPlainTextEdit>(form.get(), u"request-details"_s)->toPlainText(), u"Late"_s);
}

TEST_F(CustomerPortalTest, ARatingGoesBackToFiveOnlyAfterItWasRecorded) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
        int ratingAfter;
    };
    // Both rows rate 2, which differs from the reset value 5. A rating of 5 afterwards thus means
    // a reset, and 2 means the choice was kept.
    const Case cases[] = {{"recorded", 201, R"({"data":{"id":"f1"}})", 5}, {"refused", 500, R"({"message":"boom"})", 2}};
    FakeRoute& route = backend.on("POST", u"/api/v1/public/feedback"_s);
    // One reply per row, queued in row order, so the first form is accepted and the second
    // refused.
    for (const Case& c : cases) route.reply(c.status, c.reply);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = openForm<CustomerFeedbackForm>();
        type(form.get(), u"rating-tracking"_s, u" AWB1 "_s);
        type(form.get(), u"rating-phone"_s, u"٠١٠٠١٢٣٤٥٦٧"_s);
        // segment() takes the value, not a zero-based position: segment(2) gives a rating of 2.
        click(findByKey<AppCopiesSelector>(form.get(), u"rating-stars"_s)->segment(2));
        EXPECT_EQ(form->rating(), 2);
        const qsizetype before = backend.requests().size();
        click(form.get(), u"rating-submit"_s);
        ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == before + 1 && findByKey<AppButton>(form.get(), u"rating-submit"_s)->isEnabled(); }));
        EXPECT_THAT(backend.requests().last().body,
                    JsonIs(R"({"tracking_number":"AWB1","customer_phone":"01001234567","rating":2})"));
        EXPECT_EQ(form->rating(), c.ratingAfter);
        // ratingAfter also tells whether the form was emptied: 5 goes with a cleared tracking
        // number, 2 with a kept one.
        EXPECT_EQ(findByKey<QLineEdit>(form.get(), u"rating-tracking"_s)->text().isEmpty(), c.ratingAfter == 5);
    }
}

TEST_F(CustomerPortalTest, TabsChangeOnlyByTheBarAndTheMenuLeadsOn) {
    ScopedLanguage english(u"en"_s);
    // Puts the router on the portal's address first, so the page counts below start from one page.
    // The portal under test is built by hand next to it.
    router->go(u"/customer"_s);
    ASSERT_TRUE(reaches(u"/customer"_s));
    CustomerPortalScreen portal;
    portal.resize(900, 800);
    portal.show();
    EXPECT_EQ(findByKey<ThemedText>(&portal, u"customer-portal-title"_s)->text(), u"Customer Portal"_s);
    EXPECT_EQ(portal.tabs()->count(), 3);
    EXPECT_EQ(portal.tabs()->tabText(2), u"Rate"_s);
    // The tracking page exists from the start, while the request page is null until its tab is
    // selected.
    EXPECT_NE(portal.tabPage(CustomerPortalScreen::trackTab), nullptr);
    EXPECT_EQ(portal.tabPage(CustomerPortalScreen::requestTab), nullptr);  // built when first shown
    portal.tabs()->setCurrentIndex(CustomerPortalScreen::requestTab);
    ASSERT_NE(portal.tabPage(CustomerPortalScreen::requestTab), nullptr);
    type(portal.tabPage(CustomerPortalScreen::requestTab), u"request-tracking"_s, u"AWB1"_s);
    // Leaves the request tab and comes back: the page must be kept and not rebuilt, or the typed
    // number would be lost.
    portal.tabs()->setCurrentIndex(CustomerPortalScreen::ratingTab);
    portal.tabs()->setCurrentIndex(CustomerPortalScreen::requestTab);
    EXPECT_EQ(findByKey<QLineEdit>(portal.tabPage(CustomerPortalScreen::requestTab), u"request-tracking"_s)->text(), u"AWB1"_s);

    QMenu* menu = findByKey<AppActionCluster>(&portal, u"customer-portal-more"_s)->overflowMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    // The action is triggered directly, without opening the menu.
    menu->actions()[0]->trigger();
    ASSERT_TRUE(reaches(u"/privacy"_s));
    EXPECT_EQ(router->pages().size(), 2);  // pushed above the portal
    // The second action replaces the stack instead of adding to it: two pages become one.
    menu->actions()[1]->trigger();
    ASSERT_TRUE(reaches(u"/"_s));
    EXPECT_EQ(router->pages().size(), 1);
}

TEST_F(CustomerPortalTest, GalleryOfThePortalTabsWideAndNarrow) {
    for (const GalleryLook& look : galleryLooks) {
        if (look.dark) continue;
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1100, "wide"}, std::pair{420, "narrow"}}) {
            // Covers the request and rating tabs by index; the tracking tab, index 0, has no
            // picture here.
            for (const auto& [tab, name] : {std::pair{1, "request"}, std::pair{2, "rating"}}) {
                CustomerPortalScreen portal;
                portal.resize(width, 1000);
                portal.show();
                // Selecting the tab builds its page, so it has to come before the layouts settle
                // and the picture is taken.
                portal.showTab(tab);
                settleLayouts();
                const QString path = galleryImagePath(u"customer_portal_"_s + QString::fromLatin1(name) + u"_"_s +
                                                      QString::fromLatin1(form) + u"_"_s + QString::fromLatin1(look.name));
                // Fails when the picture could not be taken or saved, and prints the path; how it
                // looks is not judged here.
                EXPECT_TRUE(grabToPng(&portal, path)) << path.toStdString();
            }
        }
    }
}

TEST_F(CustomerPortalTest, TheTrackingHelpActionsSwitchThePortalsTabs) {
    backend.on("GET", u"/api/v1/public/track"_s)
        .reply(200, R"({"data":{"id":"s1","tracking_number":"AWB-1","merchant_id":"m1","customer_name":"Mona",
                       "customer_address":"12 Nile St","status":"created","created_at":"2026-03-01T10:00:00Z"}})");
    // An empty history is enough, as the test needs only a found shipment with its help actions.
    backend.on("GET", u"/api/v1/public/track/history"_s).reply(200, R"({"data":{"history":[]}})");
    router->go(u"/customer"_s);
    ASSERT_TRUE(reaches(u"/customer"_s));
    CustomerPortalScreen portal;
    portal.resize(900, 3000);  // the help actions in view, where a click lands
    portal.show();
    // Can be taken right after building the portal, and stays valid while other tabs are shown
    // because the pages are kept.
    QWidget* tracking = portal.tabPage(CustomerPortalScreen::trackTab);
    typeText(findByKey(tracking, u"tracking-number"_s), u"AWB-1"_s, Typing::replace);
    typeText(findByKey(tracking, u"tracking-digits"_s), u"1234"_s, Typing::replace);
    click(tracking, u"tracking-search"_s);
    // The help actions do not exist until the search result has arrived, so the wait looks for the
    // widget with findChild(), which returns null while it is missing.
    ASSERT_TRUE(waitUntil([&] { return tracking->findChild<QWidget*>(u"tracking-help-change"_s) != nullptr; }));
    click(tracking, u"tracking-help-change"_s);
    // The first help action changes the tab at once, so no wait is needed.
    EXPECT_EQ(portal.tabs()->currentIndex(), CustomerPortalScreen::requestTab);
    EXPECT_EQ(router->currentLocation(), u"/customer"_s);  // switched, not pushed
    EXPECT_EQ(router->pages().size(), 1);
    // The click above left the request tab in front; the tracking page has to be shown again
    // before its other action can be clicked.
    portal.showTab(CustomerPortalScreen::trackTab);
    click(tracking, u"tracking-help-complaint"_s);
    // Unlike the change action, the complaint action leaves the portal's address, so this waits
    // for the router and not for a tab.
    EXPECT_TRUE(reaches(u"/complaint"_s));
}
