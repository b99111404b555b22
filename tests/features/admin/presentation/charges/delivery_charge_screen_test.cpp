/*
 * Tests the delivery charge screen, which has a policy form on one tab and a paged list of
 * delivery attempts on the other. open() signs in an admin or a finance user, shows the screen and
 * counts its finished loads through onLoaded(). That count is the clock of these tests: after each
 * action that reads again, a test waits for the next number before it looks at the page or at the
 * requests. The policy reply also supplies the people whose names appear in the scope choices and
 * in the attempt rows.
 */
#include "features/admin/presentation/screens/delivery_charge_screen.h"

#include "core/theme/app_theme.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/data_table/app_pager.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/courier_fleet_fixture.h"
#include "support/json_assertions.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

// One person of each role, so the scope lists can be checked for whom they leave out. The only
// policy names neither courier nor merchant, which makes it the general one. Its courier amount is
// a text and its merchant amount is null, two forms the form has to cope with.
const char* const somePolicies = R"({"data":{"people":[{"id":"c1","full_name":"Omar","role":"courier"},
    {"id":"m1","full_name":"Mona","role":"merchant"},{"id":"x","full_name":"Staff","role":"admin"}],
    "policies":[{"courier_id":null,"merchant_id":null,"rules":{"delivered":{"courier_amount":"20","merchant_amount":null}}}],
    "enabled":true}})";

// The total is given apart from the rows, so a test can have 120 attempts to page through without
// writing out a single one.
QByteArray attemptsPage(int total, const char* rows = "[]") {
    return QByteArray::fromStdString(Json{{"data", {{"rows", Json::parse(rows)}, {"total", total}}}}.dump());
}

class DeliveryChargeScreenTest : public CourierFleetTest {
protected:
    DeliveryChargeScreen* page = nullptr;
    // Raised by one whenever the page reports a load as finished, failed ones included.
    int loads = 0;

    // The flag sets both the signed-in role and the screen's own mode, so the two always agree
    // here. With a runsheet id the screen starts on that runsheet's attempts.
    void open(bool isAdmin, std::optional<qint64> runsheetId = std::nullopt) {
        signInWithHubs(isAdmin ? UserRole::admin : UserRole::finance);
        page = &show(new DeliveryChargeScreen(isAdmin, runsheetId), {1100, 900});
        page->onLoaded([this] { ++loads; });
        // Waits for exactly one load, so loads must be 0 on entry; a test that opens a second page
        // has to reset it first.
        ASSERT_TRUE(waitUntil([&] { return loads == 1; }));
    }
    // The count is the total since open() and not the number of further loads. It is compared for
    // equality, so an action that loads more often than expected can make the wait fail.
    void waitForLoad(int count) {
        ASSERT_TRUE(waitUntil([&] { return loads == count; }));
    }
    QList<RecordedRequest> attemptReads() const {
        return backend.requestsTo("GET", u"/api/v1/delivery-attempt-charges"_s);
    }
    // A label that is missing and one that is hidden both give an empty text, so a text that is
    // not empty also proves the label is shown.
    QString text(const QString& key) const {
        auto* label = page->findChild<ThemedText*>(key);
        return label && label->isVisibleTo(page) ? label->text() : QString();
    }
    AppPager* pager() const { return findByKey<AppPager>(page, u"delivery-charge-pager"_s); }
};

}  // namespace

TEST_F(DeliveryChargeScreenTest, OpenedForARunsheetItListsItsAttemptsOnTheirTab) {
    backend.on("GET", u"/api/v1/delivery-charge-policies"_s).reply(200, somePolicies);
    backend.on("GET", u"/api/v1/delivery-attempt-charges"_s)
        .reply(200, attemptsPage(1, R"([{"attempt_id":"a1","tracking_number":"AWB-1","attempt_no":2,"courier_id":"c1",
            "runsheet_id":42,"attempt_status":"failed","decision":"pending"}])"));
    open(true, 42);
    // Tab 1 holds the attempts; the screen goes there by itself because it was given a runsheet.
    EXPECT_EQ(page->tabs()->currentIndex(), 1);
    // Pending attempts are the default filter, and the runsheet id is added to the query.
    EXPECT_EQ(attemptReads()[0].rawQueryString, "decision=pending&offset=0&runsheet_id=42");
    EXPECT_EQ(text(u"delivery-charge-count"_s), u"1 attempts · Runsheet #42"_s);
    auto* row = findByKey<QWidget>(page, u"attempt-a1"_s);
    ASSERT_TRUE(row);
    EXPECT_EQ(findByKey<ThemedText>(row, u"attempt-title"_s)->text(), u"AWB-1 · Attempt #2"_s);
    // The row carries only the courier's id "c1"; the name Omar comes from the people in the
    // policy reply.
    EXPECT_EQ(findByKey<ThemedText>(row, u"attempt-courier"_s)->text(), u"Courier: Omar · Runsheet #42"_s);
    EXPECT_EQ(findByKey<ThemedText>(row, u"attempt-reason"_s)->text(), u"Not delivered"_s);
}

// With 120 attempts and fifty to a page the offsets are 0, 50 and 100. At 100 the page reaches
// past the total, so there is no next page; going back to 50 enables the button again.
TEST_F(DeliveryChargeScreenTest, PagesMoveByFiftyAndAFilterChangeStartsAgain) {
    backend.on("GET", u"/api/v1/delivery-charge-policies"_s).reply(200, somePolicies);
    backend.on("GET", u"/api/v1/delivery-attempt-charges"_s).reply(200, attemptsPage(120));
    open(false);
    page->tabs()->setCurrentIndex(1);
    struct Step {
        const char* name;
        bool next;  // else previous
        int offset;
        bool nextEnabled;
    };
    const Step steps[] = {{"next", true, 50, true}, {"next", true, 100, false}, {"previous", false, 50, true}};
    // Starts at 1 for the load that open() waited for, and is raised before each wait.
    int count = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The first load may be the policies': the pager shows once the attempts are in.
        ASSERT_TRUE(waitUntil([&] { return pager()->nextButton()->isVisible(); }));
        click(step.next ? static_cast<QWidget*>(pager()->nextButton()) : pager()->previousButton());
        waitForLoad(++count);
        // The offset is checked on the page and in the request, so the number shown and the rows
        // asked for cannot drift apart unnoticed.
        EXPECT_EQ(page->offset(), step.offset);
        EXPECT_EQ(attemptReads().last().queryValue(u"offset"_s), QString::number(step.offset));
        EXPECT_EQ(pager()->nextButton()->isEnabled(), step.nextEnabled);
    }
    auto* filter = findByKey<QComboBox>(page, u"delivery-charge-filter"_s);
    filter->setCurrentIndex(1);
    // Changing the index in code does not emit activated(), which Qt keeps for choices made by the
    // user, so the test emits it.
    emit filter->activated(1);
    waitForLoad(++count);
    // The filter is changed at offset 50, and the new request starts from 0.
    EXPECT_EQ(attemptReads().last().rawQueryString, "decision=approved&offset=0");
}

TEST_F(DeliveryChargeScreenTest, AnAdminSavesTheScopesPolicyAfterConfirmingAndBadAmountsSendNothing) {
    backend.on("GET", u"/api/v1/delivery-charge-policies"_s).reply(200, somePolicies);
    backend.on("GET", u"/api/v1/delivery-attempt-charges"_s).reply(200, attemptsPage(0));
    backend.on("POST", u"/api/v1/delivery-charge-policies"_s).reply(200, R"({"data":{}})");
    open(true);
    // The general policy fills the form at first: the text "20" for the courier, and an empty
    // field for the merchant's null.
    EXPECT_EQ(findByKey<QLineEdit>(page, u"delivery-charge-delivered-courier"_s)->text(), u"20"_s);
    EXPECT_EQ(findByKey<QLineEdit>(page, u"delivery-charge-delivered-merchant"_s)->text(), QString());
    auto* scope = findByKey<QComboBox>(page, u"delivery-charge-courier-scope"_s);
    // The general scope and Omar. The merchant and the admin among the people are not offered as
    // couriers.
    ASSERT_EQ(scope->count(), 2);
    scope->setCurrentIndex(1);
    emit scope->activated(1);
    // Omar has no policy of his own, so his form starts at 0 and does not take over the 20 of the
    // general policy.
    EXPECT_EQ(findByKey<QLineEdit>(page, u"delivery-charge-delivered-courier"_s)->text(), u"0"_s);

    auto* courier = findByKey<QLineEdit>(page, u"delivery-charge-refused-courier"_s);
    // Three decimals are one too many. The click shows the error, and the single POST counted
    // further down confirms that this attempt sent nothing.
    courier->setText(u"25.555"_s);
    click(page, u"delivery-charge-save"_s);
    EXPECT_EQ(text(u"delivery-charge-error"_s), u"Enter zero or positive amounts with up to two decimal places."_s);
    // The blanks around the amount are accepted and removed: the body below has "25.5".
    courier->setText(u" 25.5 "_s);
    findByKey<QLineEdit>(page, u"delivery-charge-refused-merchant"_s)->clear();
    click(page, u"delivery-charge-save"_s);
    AppDialog* confirm = waitForOpenDialog(*page->window());
    // The dialog's button is found by its text, so the POST is sent only after this second click.
    for (AppButton* button : confirm->findChildren<AppButton*>())
        if (button->text() == u"Save & Activate"_s) click(button);
    ASSERT_TRUE(
        waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/delivery-charge-policies"_s).size() == 1; }));
    const Json body =
        Json::parse(backend.requestsTo("POST", u"/api/v1/delivery-charge-policies"_s)[0].body.toStdString());
    EXPECT_EQ(body["courier_id"], "c1");
    EXPECT_TRUE(body["merchant_id"].is_null());
    // Amounts travel as texts, which keeps the digits as typed. The cleared merchant field is sent
    // as null and not as zero.
    EXPECT_THAT(body["rules"]["refused"],
                JsonIs(R"({"courier_amount":"25.5","merchant_amount":null,"merchant_frequency":"once"})"));
    // All six outcomes are sent, also those that were not edited.
    EXPECT_EQ(body["rules"].size(), 6u);
    // A successful save reads the page again, which is the second load.
    waitForLoad(2);
    EXPECT_EQ(lastSnack(), u"Policy saved for new runsheets"_s);
}

TEST_F(DeliveryChargeScreenTest, FinanceReadsThePolicyAndReviewsAnAttempt) {
    backend.on("GET", u"/api/v1/delivery-charge-policies"_s).reply(200, somePolicies);
    // The total of 51 is one more than a page, so the next button works and the test can leave the
    // first page. The id "a/1" has a slash to show how it is put into a path.
    backend.on("GET", u"/api/v1/delivery-attempt-charges"_s)
        .reply(200, attemptsPage(51, R"([{"attempt_id":"a/1","attempt_status":"failed","decision":"pending",
            "rules":{"refused":{"courier_amount":5,"merchant_amount":"7.5","merchant_frequency":"per_attempt"}}},
            {"attempt_id":"a2","attempt_status":"delivered","decision":"approved","courier_amount":"x"}])"));
    backend.on("POST", u"/api/v1/delivery-attempt-charges/a/1/decision"_s).reply(200, R"({"data":{}})");
    open(false);
    // For finance the save button does not exist and the amounts are locked, but the scope can
    // still be changed so that every policy can be read.
    EXPECT_FALSE(page->findChild<QWidget*>(u"delivery-charge-save"_s));
    EXPECT_FALSE(findByKey<QLineEdit>(page, u"delivery-charge-delivered-courier"_s)->isEnabled());
    EXPECT_TRUE(findByKey<QComboBox>(page, u"delivery-charge-courier-scope"_s)->isEnabled());
    // The second attempt is delivered and already approved, and its row offers no review.
    EXPECT_FALSE(findByKey<QWidget>(page, u"attempt-a2"_s)->findChild<QWidget*>(u"attempt-review"_s));
    // Neither row has a usable courier amount: the first has none and the second has the text "x".
    // A dash is shown in its place.
    EXPECT_TRUE(findByKey<ThemedText>(page, u"attempt-amounts"_s)->text().startsWith(u"Courier: -"_s));

    page->tabs()->setCurrentIndex(1);
    click(pager()->nextButton());
    waitForLoad(2);
    QWidget* review = findByKey<QWidget>(findByKey<QWidget>(page, u"attempt-a/1"_s), u"attempt-review"_s);
    ASSERT_TRUE(waitUntil([&] { return review->isVisible(); }));
    click(review);
    AppDialog* dialog = waitForOpenDialog(*page->window());
    auto* outcome = findByKey<QComboBox>(dialog, u"review-outcome"_s);
    ASSERT_EQ(outcome->count(), 2);
    // The refused outcome is selected at first, the one for which this attempt's rules have
    // amounts.
    EXPECT_EQ(outcome->currentData().toString(), u"refused"_s);
    // The closing sentence comes from the rule's merchant_frequency "per_attempt".
    EXPECT_TRUE(
        findByKey<ThemedText>(dialog, u"review-merchant-fee"_s)->text().endsWith(u"Charged per approved attempt."_s));
    findByKey<QPlainTextEdit>(dialog, u"review-notes"_s)->setPlainText(u"checked"_s);
    click(dialog, u"review-approve"_s);
    waitForLoad(3);
    const QList<RecordedRequest> decisions =
        backend.requestsTo("POST", u"/api/v1/delivery-attempt-charges/a/1/decision"_s);
    ASSERT_EQ(decisions.size(), 1);
    // The slash in the id is sent as %2F, so it remains one segment of the path. The backend's
    // record is looked up by the decoded path, which is why the raw one is checked here.
    EXPECT_EQ(decisions[0].rawPath, "/api/v1/delivery-attempt-charges/a%2F1/decision");
    EXPECT_THAT(Json::parse(decisions[0].body.toStdString()),
                JsonIs(R"({"decision":"approved","outcome":"refused","notes":"checked"})"));
    // The review was made at offset 50, and the reload after the decision goes back to the first
    // page.
    EXPECT_EQ(page->offset(), 0);
    EXPECT_EQ(attemptReads().last().queryValue(u"offset"_s), u"0"_s);
}

// The policies load once and then fail on the refresh, while the attempts succeed both times.
TEST_F(DeliveryChargeScreenTest, AFailedLoadShowsItsMessageAndKeepsThePolicy) {
    backend.on("GET", u"/api/v1/delivery-charge-policies"_s)
        .reply(200, somePolicies)
        .reply(500, R"({"message":"down"})");
    backend.on("GET", u"/api/v1/delivery-attempt-charges"_s).reply(200, attemptsPage(0));
    open(true);
    click(page, u"delivery-charge-refresh"_s);
    // A load that fails still counts as finished; without that this wait would run out.
    waitForLoad(2);
    EXPECT_FALSE(text(u"delivery-charge-error"_s).isEmpty());
    // The form keeps the amounts of the last good reply instead of being emptied, and the page is
    // ready for another try.
    EXPECT_EQ(findByKey<QLineEdit>(page, u"delivery-charge-delivered-courier"_s)->text(), u"20"_s);
    EXPECT_FALSE(page->isBusy());
}

// Takes a picture of the policy tab and one of the attempts tab in each look.
TEST_F(DeliveryChargeScreenTest, GalleryImages) {
    backend.on("GET", u"/api/v1/delivery-charge-policies"_s).reply(200, somePolicies);
    backend.on("GET", u"/api/v1/delivery-attempt-charges"_s)
        .reply(200, attemptsPage(1, R"([{"attempt_id":"a1","tracking_number":"AWB-1","attempt_no":1,"courier_id":"c1",
            "runsheet_id":42,"attempt_status":"returned","decision":"pending"}])"));
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // Each pass opens a new page, and open() waits for the count to be exactly 1.
        loads = 0;
        open(true);
        EXPECT_TRUE(grabToPng(page, galleryImagePath(u"delivery_charges_"_s + QString::fromLatin1(look.name))));
        page->tabs()->setCurrentIndex(1);
        EXPECT_TRUE(
            grabToPng(page, galleryImagePath(u"delivery_charges_attempts_"_s + QString::fromLatin1(look.name))));
    }
    applyThemeToApplication(AppTheme::lightTheme());
    // Theme and layout direction are settings of the whole application and outlast this test, so
    // both are put back for the tests after it.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(DeliveryChargeScreenTest, AReloadReplacesUnsavedPolicyEditsWithTheStoredPolicy) {
    backend.on("GET", u"/api/v1/delivery-charge-policies"_s).reply(200, somePolicies);
    backend.on("GET", u"/api/v1/delivery-attempt-charges"_s).reply(200, attemptsPage(0));
    open(true);
    // The same field is read before and after the reload, so the form has to be refilled in place;
    // a rebuilt form would leave this pointer behind.
    auto* courier = findByKey<QLineEdit>(page, u"delivery-charge-delivered-courier"_s);
    courier->setText(u"99"_s);
    click(page, u"delivery-charge-refresh"_s);
    waitForLoad(2);
    // The typed 99 was never saved, and the refresh puts back the 20 from the stored policy.
    EXPECT_EQ(courier->text(), u"20"_s);
}
