/*
 * Drives the inter-company screen against a fake backend and checks both what the widgets show and
 * which requests were recorded. A test registers its canned answers first, with serve(),
 * serveTransfers() when it needs transfers, and a POST route for the action it tries; open() then
 * signs a user in, shows the screen and waits for its load to end. After that the test clicks
 * widgets found by key and waits for the snack, the dialog or the recorded request that proves the
 * outcome. The canned lists share their company ids, so a change to one list shifts counts and
 * names expected in several tests.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/platform/platform_screen_fixture.h"
#include "features/platform/presentation/exchange/inter_company_cards.h"
#include "features/platform/presentation/exchange/inter_company_dialogs.h"
#include "features/platform/presentation/exchange/inter_company_screen.h"
#include "framework/async/launch.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabBar>
#include <algorithm>

using namespace tarvo;

namespace {

const QString exchangePath = u"/api/v1/platform/inter-company"_s;

// Our own company is co1, the one open() signs in to by default. Companies a, b and c each appear
// in an agreement below, while z appears in none and so is the one left to offer as a new carrier.
const char* const exchangeDirectory = R"({"data":[
    {"id":"co1","name":"Our Express","code":"OUR"},{"id":"a","name":"Alpha Cargo","code":"ALP"},
    {"id":"b","name":"Bravo Lines","code":"BRV"},{"id":"c","name":"Charlie Post","code":"CHR"},
    {"id":"z","name":"Zulu Freight","code":"ZUL"}]})";
// Seen from co1 these cover both directions of a pending request (g1 sent, g2 received), one
// active partner (g3) and a suspended one (g4). The id "ghost" is deliberately absent from the
// directory, so g4 has no name to show.
const char* const exchangeAgreements = R"({"data":[
    {"id":"g1","requester_company_id":"co1","target_company_id":"a","status":"pending"},
    {"id":"g2","requester_company_id":"b","target_company_id":"co1","status":"pending"},
    {"id":"g3","requester_company_id":"co1","target_company_id":"c","status":"active"},
    {"id":"g4","requester_company_id":"ghost","target_company_id":"co1","status":"suspended"}]})";
// Pending like i1, yet outgoing: it must not be counted in the badge nor offer an accept button.
// Its amount of 0 is the boundary at which the amount stays hidden.
const char* const exchangeOutgoing = R"({"data":[
    {"id":"o1","status":"pending","tracking_number":"OUT-1","customer_name":"Mona","target_company_id":"c","amount_to_collect":0}]})";
// One pending transfer with an amount, one rejected with a reason, a negative amount and an
// unlisted sender, and one in transit with neither amount nor reason. Only i1 is pending, hence a
// badge of 1 out of 3.
const char* const exchangeIncoming = R"({"data":[
    {"id":"i1","status":"pending","tracking_number":"IN-1","customer_name":"Karim","customer_phone":"0100","city":"Giza",
     "amount_to_collect":150,"source_company_id":"c"},
    {"id":"i2","status":"rejected","tracking_number":"IN-2","rejected_reason":"Wrong address","source_company_id":"ghost",
     "amount_to_collect":-4},
    {"id":"i3","status":"in_transit","tracking_number":"IN-3","source_company_id":"c"}]})";

// The helpers that look into the screen use the pointer open() stores, so a test calls open()
// before them.
class InterCompanyScreenTest : public PlatformScreenTest {
protected:
    // The transfers route answers by direction, which only the query tells apart.
    void serve(const char* agreements = exchangeAgreements) {
        // Routes have to exist before open(), because showing the screen starts its reads.
        backend.on("GET", exchangePath + u"/directory"_s).reply(200, exchangeDirectory);
        backend.on("GET", exchangePath + u"/agreements"_s).reply(200, agreements);
        // The flag is read when a request arrives, not when the route is set up, so
        // serveTransfers() may follow serve() as long as it precedes the load.
        backend.on("GET", exchangePath + u"/transfers"_s).answerWith([this](const RecordedRequest& request) {
            if (!withTransfers) return FakeReply(200, R"({"data":[]})");
            // Anything but "outgoing" gets the incoming list, so a wrong or absent direction would
            // not fail here; the test of the tab counts pins the exact query strings instead.
            return FakeReply(200, request.queryValue(u"direction"_s) == u"outgoing" ? exchangeOutgoing : exchangeIncoming);
        });
    }
    // Without this both directions answer with an empty list, which keeps the agreement tests free
    // of transfer cards. Nothing switches it off again within a test.
    void serveTransfers() { withTransfers = true; }
    // The defaults give an admin of co1 without a scope. Passing nullopt as the company gives a
    // user who belongs to none.
    InterCompanyScreen& open(UserRole role = UserRole::admin, std::optional<QString> companyId = u"co1"_s,
                             std::optional<QString> scope = std::nullopt) {
        signInAs(branchUser(role, std::move(companyId), std::move(scope)));
        screen = &show(new InterCompanyScreen, {1200, 900});
        EXPECT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
        // Runs what the end of the load has queued, so the caller looks at a settled screen.
        QCoreApplication::processEvents();
        return *screen;
    }
    // Callers select the tab that holds the card first. The result is a plain QWidget, and some
    // tests static_cast it to a card type, so the key has to name that kind of card.
    QWidget* shownCard(const QString& key) { return shownByKey(screen, key); }
    // The send form over the screen, its carrier chosen and every required field filled; null when none opens.
    AppDialog* openFilledTransferForm() {
        click(findByKey<QWidget>(screen, u"inter-company-send"_s));
        AppDialog* dialog = waitForOpenDialog(*screen->window());
        if (!dialog) return nullptr;
        // The form opens with no carrier chosen and refuses to send that way. With the default
        // agreements, index 0 is Charlie Post, the one active partner.
        findByKey<QComboBox>(dialog, u"transfer-carrier"_s)->setCurrentIndex(0);
        // Amount and weight are left out on purpose: they start at 0 and 1, and the test that
        // varies them sets them itself.
        const std::pair<const char*, QString> filled[] = {{"transfer-tracking", u"TRK-9"_s},
                                                          {"transfer-customer-name", u"Mona Adel"_s},
                                                          {"transfer-customer-phone", u"+201001234567"_s},
                                                          {"transfer-customer-address", u"5 Nile St"_s},
                                                          {"transfer-city", u"Giza"_s}};
        for (const auto& [key, text] : filled) findByKey<QLineEdit>(dialog, QString::fromLatin1(key))->setText(text);
        return dialog;
    }
    // Tests visibility rather than existence, since a dialog that has closed can remain a child of
    // the window for a while.
    bool anyDialogShown() const {
        const QList<AppDialog*> dialogs = screen->window()->findChildren<AppDialog*>();
        return std::any_of(dialogs.begin(), dialogs.end(), [](AppDialog* dialog) { return dialog->isVisible(); });
    }
    // Counts reads and writes alike, which is why the rejection test expects 1 + 4 more: its POST
    // and the four reads of the reload.
    int requests() const { return int(backend.requests().size()); }

    bool withTransfers = false;
    // Null until open(), which points it at the newest screen. A test that opens more than once
    // must look its widgets up again each time.
    InterCompanyScreen* screen = nullptr;
};

}  // namespace

// The routes are served all the same, so a count of zero shows that the screen did not ask, not
// that there was nobody to answer.
TEST_F(InterCompanyScreenTest, WithoutACompanyTheListsAreEmptyNothingIsReadAndSendingDoesNothing) {
    serve();
    open(UserRole::admin, std::nullopt);
    EXPECT_EQ(requests(), 0);
    EXPECT_TRUE(shownByKey(screen, u"inter-company-no-carriers"_s));
    EXPECT_EQ(screen->tabs()->tabText(0), u"Partnerships (0)"_s);
    click(findByKey<QWidget>(screen, u"inter-company-send"_s));
    // An absence cannot be waited for with a condition, so this leaves a form or a snack some time
    // to turn up.
    QTest::qWait(50);
    EXPECT_EQ(screen->window()->findChildren<AppDialog*>().size(), 0);
    EXPECT_TRUE(lastSnack().isEmpty());
}

// Both i1 and o1 are pending, so a badge of 2 would mean that outgoing transfers were counted too.
TEST_F(InterCompanyScreenTest, TheTabsCountTheirListsAndTheBadgeCountsPendingIncomingOnly) {
    serve();
    serveTransfers();
    open();
    EXPECT_EQ(screen->tabs()->tabText(0), u"Partnerships (4)"_s);
    EXPECT_EQ(screen->tabs()->tabText(1), u"Outgoing (1)"_s);
    EXPECT_EQ(screen->tabs()->tabText(2), u"Incoming (3)"_s);
    EXPECT_TRUE(screen->pendingBadge()->isVisibleTo(screen));
    EXPECT_EQ(screen->pendingBadge()->text(), u"1"_s);
    const QList<RecordedRequest>& sent = backend.requests();
    // Fatal on purpose: the indexes below rely on exactly four reads, with the two transfer reads
    // last and outgoing before incoming.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[2].rawTarget, "/api/v1/platform/inter-company/transfers?direction=outgoing");
    EXPECT_EQ(sent[3].rawTarget, "/api/v1/platform/inter-company/transfers?direction=incoming");
    EXPECT_TRUE(shownCard(u"carrier-card-z"_s)) << "the only company named in no agreement";
    // Passes when the card was never built as well as when it exists but is hidden. Company a is
    // already in the pending g1, so it is not offered again.
    EXPECT_FALSE(screen->findChild<QWidget*>(u"carrier-card-a"_s) && screen->findChild<QWidget*>(u"carrier-card-a"_s)->isVisible());
}

// The name on a card is the side that is not co1: g1 shows its target Alpha, g2 its requester
// Bravo. Co1 is the target of g4 as well, but that one is suspended, so it gets neither the button
// nor the highlight.
TEST_F(InterCompanyScreenTest, APendingAgreementWaitsForItsTargetWhichAloneGetsAcceptAndTheHighlight) {
    serve();
    open();
    const struct Case {
        const char* id;
        const char* name;
        const char* status;
        bool accept;
    } cases[] = {{"g1", "Alpha Cargo", "Awaiting Partner Approval", false},
                 {"g2", "Bravo Lines", "Awaiting Your Approval", true},
                 {"g3", "Charlie Post", "Active", false},
                 {"g4", "Unknown Company", "Suspended", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* card = static_cast<AgreementCard*>(shownCard(u"agreement-card-"_s + QString::fromLatin1(c.id)));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(findByKey<ThemedText>(card, u"agreement-card-name"_s)->text(), QString::fromLatin1(c.name));
        EXPECT_EQ(findByKey<AppStatusChip>(card, u"agreement-card-status"_s)->label(), QString::fromLatin1(c.status));
        // isVisibleTo(card) asks whether the button would show if the card did, so the answer does
        // not depend on the tab or the window around it.
        EXPECT_EQ(findByKey<QWidget>(card, u"agreement-card-accept"_s)->isVisibleTo(card), c.accept);
        EXPECT_EQ(card->isHighlighted(), c.accept);
    }
}

// The operation role needs the company scope to act, and that scope alone is not enough, as the
// hub manager's row shows. The role decides the buttons, while the highlight follows from the
// transfer being incoming and pending.
TEST_F(InterCompanyScreenTest, IncomingPendingTransfersOfferTheirActionsOnlyToThoseWhoMayAct) {
    const struct Case {
        UserRole role;
        std::optional<QString> scope;
        bool buttons;
    } cases[] = {{UserRole::admin, std::nullopt, true},
                 {UserRole::operation, u"company"_s, true},
                 {UserRole::operation, u"branch"_s, false},
                 {UserRole::hubManager, u"company"_s, false},
                 {UserRole::customerService, std::nullopt, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.role));
        serve();
        serveTransfers();
        // Each case builds a new screen for its own user, so every card below is looked up afresh.
        open(c.role, u"co1"_s, c.scope);
        screen->tabs()->setCurrentIndex(2);
        auto* pending = static_cast<TransferCard*>(shownCard(u"transfer-card-i1"_s));
        ASSERT_NE(pending, nullptr);
        EXPECT_EQ(findByKey<QWidget>(pending, u"transfer-card-accept"_s)->isVisibleTo(pending), c.buttons);
        EXPECT_EQ(findByKey<QWidget>(pending, u"transfer-card-reject"_s)->isVisibleTo(pending), c.buttons);
        EXPECT_TRUE(pending->isHighlighted()) << "highlighted whoever looks";
        EXPECT_EQ(findByKey<ThemedText>(pending, u"transfer-card-partner"_s)->text(), u"From: Charlie Post"_s);
        EXPECT_TRUE(findByKey<QWidget>(pending, u"transfer-card-amount"_s)->isVisibleTo(pending));
        auto* rejected = static_cast<TransferCard*>(shownCard(u"transfer-card-i2"_s));
        EXPECT_FALSE(rejected->isHighlighted());
        EXPECT_FALSE(findByKey<QWidget>(rejected, u"transfer-card-accept"_s)->isVisibleTo(rejected));
        EXPECT_FALSE(findByKey<QWidget>(rejected, u"transfer-card-amount"_s)->isVisibleTo(rejected)) << "a negative amount";
        EXPECT_EQ(findByKey<TintedNotice>(rejected, u"transfer-card-rejection"_s)->text(), u"Rejection reason: Wrong address"_s);
        // The unlisted sender leaves the name empty here, where an agreement card would say
        // "Unknown Company".
        EXPECT_EQ(findByKey<ThemedText>(rejected, u"transfer-card-partner"_s)->text(), u"From: "_s);
        screen->tabs()->setCurrentIndex(1);
        auto* outgoing = static_cast<TransferCard*>(shownCard(u"transfer-card-o1"_s));
        // This transfer is pending and still offers nothing, even to an admin, because accepting
        // belongs to the receiving company.
        EXPECT_FALSE(findByKey<QWidget>(outgoing, u"transfer-card-accept"_s)->isVisibleTo(outgoing));
        EXPECT_FALSE(outgoing->isHighlighted());
        EXPECT_FALSE(findByKey<QWidget>(outgoing, u"transfer-card-amount"_s)->isVisibleTo(outgoing)) << "an amount of 0";
        EXPECT_EQ(findByKey<ThemedText>(outgoing, u"transfer-card-partner"_s)->text(), u"To: Charlie Post"_s);
    }
}

// Goes through the dialog twice, first cancelling and then confirming, so that the one POST found
// at the end can only come from the confirmation.
TEST_F(InterCompanyScreenTest, ARejectionSendsTheTypedReasonEvenEmptyThenWarnsAndReloads) {
    serve();
    serveTransfers();
    backend.on("POST", exchangePath + u"/transfers/i1/reject"_s).reply(200, R"({"data":{}})");
    open();
    screen->tabs()->setCurrentIndex(2);
    auto* card = shownCard(u"transfer-card-i1"_s);
    click(findByKey<QWidget>(card, u"transfer-card-reject"_s));
    AppDialog* cancelled = waitForOpenDialog(*screen->window());
    ASSERT_NE(cancelled, nullptr);
    click(findByKey<QWidget>(cancelled, u"transfer-reject-cancel"_s));
    // Leaves time for a request that should not come, before the count of zero is taken.
    QTest::qWait(30);
    EXPECT_EQ(backend.requestsTo("POST", exchangePath + u"/transfers/i1/reject"_s).size(), 0);
    // Taken after the cancel and before the confirmation. The first load made 4 requests, so the
    // total expected at the end is 4 + 1 + 4 = 9.
    const int reads = requests();
    click(findByKey<QWidget>(card, u"transfer-card-reject"_s));
    AppDialog* dialog = nullptr;
    // The cancelled dialog may still be among the window's children, so the search skips it by
    // pointer and accepts a different, visible one.
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* each : screen->window()->findChildren<AppDialog*>())
            if (each->isVisible() && each != cancelled) dialog = each;
        return dialog != nullptr;
    }));
    // Three spaces are trimmed to an empty reason, and the rejection is sent regardless: a reason
    // is optional here.
    findByKey<QPlainTextEdit>(dialog, u"transfer-reject-reason"_s)->setPlainText(u"   "_s);
    click(findByKey<QWidget>(dialog, u"transfer-reject-confirm"_s));
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", exchangePath + u"/transfers/i1/reject"_s).size() == 1; }));
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", exchangePath + u"/transfers/i1/reject"_s)[0].body), JsonIs(R"({"reason":""})"));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Transfer rejected"_s; }));
    EXPECT_TRUE(waitUntil([&] { return requests() == reads + 1 + 4; })) << "the four lists read again";
}

TEST_F(InterCompanyScreenTest, WithoutAnActivePartnerSendingWarnsAndOpensNoForm) {
    // Neither agreement yields a carrier: g1 has a known partner but is pending, and g6 is active
    // but its partner is missing from the directory. An active status alone is therefore not
    // enough.
    serve(R"({"data":[{"id":"g1","requester_company_id":"co1","target_company_id":"a","status":"pending"},
                      {"id":"g6","requester_company_id":"ghost","target_company_id":"co1","status":"active"}]})");
    open();
    click(findByKey<QWidget>(screen, u"inter-company-send"_s));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"No active partnerships found. Establish a partnership first."_s; }));
    // Checked after the snack has appeared, by which time the press has been dealt with.
    EXPECT_EQ(screen->window()->findChildren<AppDialog*>().size(), 0);
}

// Presses send three times on one form: twice with errors, then with valid input. The single POST
// expected at the end shows that the refused presses sent nothing.
TEST_F(InterCompanyScreenTest, TheSendFormChecksEachFieldAndSendsWhatWasTyped) {
    serve();
    backend.on("POST", exchangePath + u"/transfers"_s).reply(201, R"({"data":{}})");
    open();
    click(findByKey<QWidget>(screen, u"inter-company-send"_s));
    AppDialog* dialog = waitForOpenDialog(*screen->window());
    ASSERT_NE(dialog, nullptr);
    auto* carriers = findByKey<QComboBox>(dialog, u"transfer-carrier"_s);
    // Of the four agreements g1 and g2 are pending and g4 is suspended, which leaves g3 and its
    // partner c.
    ASSERT_EQ(carriers->count(), 1) << "only the active partner";
    EXPECT_EQ(carriers->itemText(0), u"Charlie Post (CHR)"_s);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"transfer-amount"_s)->text(), u"0"_s);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"transfer-weight"_s)->text(), u"1"_s);
    const auto field = [&](const char* key) { return findByKey<QLineEdit>(dialog, QString::fromLatin1(key)); };
    // Reads the text of the line whether or not it is visible; the next test is the one that
    // checks visibility.
    const auto error = [&](const char* key) { return findByKey<QLabel>(dialog, QString::fromLatin1(key))->text(); };
    // A number without the leading plus and country code.
    field("transfer-customer-phone")->setText(u"01234"_s);
    click(findByKey<QWidget>(dialog, u"transfer-send"_s));
    EXPECT_EQ(error("transfer-carrier-error"), u"Select a carrier"_s);
    EXPECT_EQ(error("transfer-tracking-error"), u"Required"_s);
    EXPECT_EQ(error("transfer-customer-phone-error"), u"Invalid international phone number"_s);
    // Starts with a plus as it should, but a second plus among the digits makes it invalid too.
    field("transfer-customer-phone")->setText(u"+2010+01234567"_s);
    click(findByKey<QWidget>(dialog, u"transfer-send"_s));
    EXPECT_EQ(error("transfer-customer-phone-error"), u"Invalid international phone number"_s);
    carriers->setCurrentIndex(0);
    // The spaces around the number are there to be trimmed; the body below carries "TRK-9".
    field("transfer-tracking")->setText(u" TRK-9 "_s);
    field("transfer-customer-name")->setText(u"Mona Adel"_s);
    field("transfer-customer-phone")->setText(u"+201001234567"_s);
    field("transfer-customer-address")->setText(u"5 Nile St"_s);
    field("transfer-city")->setText(u"Giza"_s);
    // The comma groups thousands, so this is sent as the number 1500.
    field("transfer-amount")->setText(u"1,500"_s);
    // Arabic-Indic digits for 12, which have to reach the backend as an ordinary JSON number.
    field("transfer-weight")->setText(u"١٢"_s);
    click(findByKey<QWidget>(dialog, u"transfer-send"_s));
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", exchangePath + u"/transfers"_s).size() == 1; }));
    // The whole body is compared, so a field added to the request must be added here. The notes
    // were never touched and still go out, as an empty string.
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", exchangePath + u"/transfers"_s)[0].body),
                JsonIs(R"({"target_company_id":"c","tracking_number":"TRK-9","customer_name":"Mona Adel",
                           "customer_phone":"+201001234567","customer_address":"5 Nile St","city":"Giza",
                           "amount_to_collect":1500,"weight":12,"notes":""})"));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Shipment transfer sent successfully"_s; }));
}

// Runs five rows on one screen, each with a fresh form. Besides plain refusals, the rows show that
// exponents and negative weights are refused, that "٢٥٠٫٥" with its Arabic decimal separator reads
// as 250.5, and that "2,5" reads as 2.5 although the comma in "1,500" groups thousands.
TEST_F(InterCompanyScreenTest, AnAmountOrWeightThatDoesNotReadIsRefusedAndSendsNothingWhileABlankOneKeepsItsDefault) {
    serve();
    backend.on("POST", exchangePath + u"/transfers"_s).reply(201, R"({"data":{}})");
    open();
    const struct Case {
        const char* amount;
        const char* weight;
        const char* amountError;  // empty: the line stays hidden
        const char* weightError;
        const char* sent;  // the body's two numbers; nullptr: nothing is sent
    } cases[] = {
        {"abc", "1", "Invalid amount", "", nullptr},
        {"١٥٠٠ ج", "-2", "Invalid amount", "Invalid weight", nullptr},
        {"1,500", "1e3", "", "Invalid weight", nullptr},
        {"", "  ", "", "", R"({"amount_to_collect":0,"weight":1})"},
        {"٢٥٠٫٥", " 2,5 ", "", "", R"({"amount_to_collect":250.5,"weight":2.5})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " / " + c.weight);
        // The last send done: its button no longer busy, its reload ended, its form gone.
        auto* send = findByKey<QWidget>(screen, u"inter-company-send"_s);
        ASSERT_TRUE(waitUntil([&] { return send->isEnabled() && !screen->isLoading() && !anyDialogShown(); }));
        AppDialog* dialog = openFilledTransferForm();
        ASSERT_NE(dialog, nullptr);
        findByKey<QLineEdit>(dialog, u"transfer-amount"_s)->setText(QString::fromUtf8(c.amount));
        findByKey<QLineEdit>(dialog, u"transfer-weight"_s)->setText(QString::fromUtf8(c.weight));
        // Earlier rows may have sent already, so each row compares with the count just before its
        // own press.
        const qsizetype sentBefore = backend.requestsTo("POST", exchangePath + u"/transfers"_s).size();
        click(findByKey<QWidget>(dialog, u"transfer-send"_s));
        if (!c.sent) {
            QCoreApplication::processEvents();
            for (const auto& [key, expected] : {std::pair{"transfer-amount-error", c.amountError},
                                                std::pair{"transfer-weight-error", c.weightError}}) {
                auto* line = findByKey<QLabel>(dialog, QString::fromLatin1(key));
                // A hidden line counts as an empty text, which is what "" in the table stands for.
                EXPECT_EQ(line->isVisibleTo(dialog) ? line->text() : QString(), QString::fromUtf8(expected)) << key;
            }
            EXPECT_EQ(backend.requestsTo("POST", exchangePath + u"/transfers"_s).size(), sentBefore);
            EXPECT_TRUE(dialog->isVisible()) << "the form stays open with what was typed";
            // Picks the first line in error by testing the first character of the expected text.
            // The second row has both errors, so there it is the amount's line that must come into
            // view.
            auto* firstLine = findByKey<QLabel>(dialog, *c.amountError ? u"transfer-amount-error"_s : u"transfer-weight-error"_s);
            // The visible region equals the full rectangle only when no part of the label is
            // clipped, so a message scrolled halfway into view does not pass. The wait allows for
            // scrolling that takes time.
            EXPECT_TRUE(waitUntil([&] { return firstLine->visibleRegion().boundingRect() == firstLine->rect(); }))
                << "the message is scrolled into view, below the fold of the form";
            click(findByKey<QWidget>(dialog, u"transfer-cancel"_s));
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", exchangePath + u"/transfers"_s).size() == sentBefore + 1; }));
        const Json body = jsonOf(backend.requestsTo("POST", exchangePath + u"/transfers"_s).last().body);
        // Compares just the two numbers; the test before this one covers the rest of the body.
        EXPECT_THAT((Json{{"amount_to_collect", body["amount_to_collect"]}, {"weight", body["weight"]}}), JsonIs(c.sent));
    }
    // Only the last two of the five rows carry a body to send.
    EXPECT_EQ(backend.requestsTo("POST", exchangePath + u"/transfers"_s).size(), 2);
}

// Accepts g2, the request addressed to co1, then makes a later load fail in part. The tab must
// still count 4 afterwards, not fall to 0.
TEST_F(InterCompanyScreenTest, AcceptingAnAgreementLinksTheCompaniesAndAFailedLoadKeepsWhatItHad) {
    serve();
    backend.on("POST", exchangePath + u"/agreements/g2/accept"_s).reply(200, R"({"data":{}})");
    open();
    auto* card = shownCard(u"agreement-card-g2"_s);
    click(findByKey<QWidget>(card, u"agreement-card-accept"_s));
    AppDialog* linked = waitForOpenDialog(*screen->window());
    ASSERT_NE(linked, nullptr);
    EXPECT_TRUE(findByKey<QWidget>(linked, u"companies-linked-block"_s));
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", exchangePath + u"/agreements/g2/accept"_s)[0].body), JsonIs("{}"));
    click(findByKey<QWidget>(linked, u"companies-linked-done"_s));

    // A second load whose agreements fail: the directory is replaced, the agreements stay.
    backend.on("GET", exchangePath + u"/agreements"_s).clear().reply(500, R"({"message":"down"})");
    // Lets any load still running after the acceptance finish, so that the one started next is a
    // load of its own.
    EXPECT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
    launch(screen->loadData(), "Loading in a test");
    EXPECT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"Failed to load inter-company data: "_s); }));
    EXPECT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
    EXPECT_EQ(screen->tabs()->tabText(0), u"Partnerships (4)"_s);
}

TEST_F(InterCompanyScreenTest, GalleryImagesOfThePartnershipsAndTheIncomingTransfers) {
    serve();
    serveTransfers();
    for (const int tab : {0, 2}) {
        // The screen is opened inside the callback, so each call of it gets a newly built one.
        galleryOf(u"platform_inter_company_tab"_s + QString::number(tab), [&]() -> QWidget* {
            open();
            screen->tabs()->setCurrentIndex(tab);
            // Looks up the last card of the list, g4 or i3, before the image is taken; the result
            // itself is not needed.
            shownCard(tab == 0 ? u"agreement-card-g4"_s : u"transfer-card-i3"_s);
            QCoreApplication::processEvents();
            return screen;
        });
    }
}

// The gate keeps the first reply back, which holds the button in its busy state for as long as the
// test needs to press it again.
TEST_F(InterCompanyScreenTest, AcceptingATransferIsBusyWhileItRunsSoASecondPressSendsNothing) {
    serve();
    serveTransfers();
    ReplyGate held;
    backend.on("POST", exchangePath + u"/transfers/i1/accept"_s).reply(FakeReply(200, R"({"data":{}})").heldBy(held));
    open();
    screen->tabs()->setCurrentIndex(2);
    auto* accept = findByKey<AppButton>(shownCard(u"transfer-card-i1"_s), u"transfer-card-accept"_s);
    click(accept);
    // Waits until the first request is really under way; a second press before that would not test
    // the busy state.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("POST", exchangePath + u"/transfers/i1/accept"_s).size() == 1; }));
    EXPECT_TRUE(accept->isLoading());
    click(accept);
    held.release();
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Shipment accepted and created in your workspace"_s; }));
    // Not loading is also true before the reload begins, so the second read of the directory is
    // required as well: one from opening, one from the reload. A stray second POST would be
    // recorded by then.
    EXPECT_TRUE(waitUntil([&] { return !screen->isLoading() && backend.requestsTo("GET", exchangePath + u"/directory"_s).size() == 2; }));
    EXPECT_EQ(backend.requestsTo("POST", exchangePath + u"/transfers/i1/accept"_s).size(), 1);
}
