/*
 * Runs the public tracking screen against a fake backend, from the typed number and phone digits
 * to the shipment, history, guide, error or not-found view. The tests queue the backend's answers
 * first, then open the screen and search, and wait for a keyed widget to become visible, since
 * answers arrive through the event loop. Request counts and query values show when the screen
 * asked again and what it sent. The last test covers the separate entry box, which only navigates
 * to this screen's route.
 */
#include "core/localization/app_currency_registry.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/timeline/app_timeline.h"
#include "features/public_site/presentation/screens/tracked_shipment_view.h"
#include "features/public_site/presentation/screens/tracking_screen.h"
#include "features/public_site/presentation/widgets/public_tracking_widget.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/brand/logo_square.h"
#include "support/json_assertions.h"
#include "support/png_bytes.h"
#include "support/reply_gate.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

const QString trackPath = u"/api/v1/public/track"_s;
const QString historyPath = u"/api/v1/public/track/history"_s;
// Shared by the shipment answer and the check on the history request, which must carry this id and
// not the tracking number.
const QString shipmentId = u"3f2504e0-4f89-11d3-9a0c-0305e82c3301"_s;

// Builds a complete answer in which a test changes only what it needs: a key in extra replaces the
// field of that name or adds a new one. The row is wrapped in "data", as the screen's other
// answers are.
Json trackedShipment(const char* status, Json extra = Json::object()) {
    Json row{{"id", shipmentId.toStdString()},
             {"tracking_number", "AWB-1"},
             {"merchant_id", "m1"},
             {"customer_name", "Mona"},
             {"customer_phone", "01012341234"},
             {"customer_address", "12 Nile St"},
             {"customer_city", "Giza"},
             {"status", status},
             {"amount_to_collect", 150},
             {"created_at", "2026-03-01T10:00:00Z"}};
    for (auto& [key, value] : extra.items()) row[key] = value;
    return Json{{"data", row}};
}


class TrackingScreenTest : public PublicSiteTest {
protected:
    // With a number the screen looks it up by itself, so its answer must be queued before this
    // call. Without one it waits for a search.
    std::unique_ptr<TrackingScreen> openScreen(std::optional<QString> awb = std::nullopt) {
        scope();
        auto screen = std::make_unique<TrackingScreen>(std::move(awb));
        screen->resize(640, 900);
        screen->show();
        return screen;
    }
    // Replaces the content of both fields, so empty digits also clear those of an earlier search.
    static void searchFor(TrackingScreen& screen, const QString& number, const QString& digits) {
        typeText(findByKey<QLineEdit>(&screen, u"tracking-number"_s), number, Typing::replace);
        typeText(findByKey<QLineEdit>(&screen, u"tracking-digits"_s), digits, Typing::replace);
        click(&screen, u"tracking-search"_s);
    }
    // A missing widget and a hidden one both count as not shown. Visibility is judged relative to
    // root, so the result does not depend on root's own window being visible.
    static bool showsKey(QWidget* root, const QString& key) {
        auto* found = root->findChild<QWidget*>(key);
        return found && found->isVisibleTo(root);
    }
    static bool waitForKey(QWidget* root, const QString& key) {
        return waitUntil([&] { return showsKey(root, key); });
    }
};

}  // namespace

TEST_F(TrackingScreenTest, TheRouteNumberIsLookedUpAloneAndFourDigitsUnlockTheDetails) {
    backend.on("GET", trackPath).reply(200, jsonBytes(trackedShipment("out_for_delivery")));
    // The two events carry their time under different keys, created_at and at. The later one uses
    // at, and the hero's time is expected to come from it.
    backend.on("GET", historyPath)
        .reply(200, R"({"data":{"history":[{"status":"created","created_at":"2026-03-01T10:00:00Z"},
                                            {"status":"out_for_delivery","at":"2026-03-02T08:30:00Z"}]}})");
    auto screen = openScreen(u"  AWB-1 "_s);
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"tracking-number"_s)->text(), u"AWB-1"_s);
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-verify-phone"_s));
    // Compares the whole query string, which proves that no phone parameter was sent along, not
    // even an empty one.
    EXPECT_EQ(backend.requests().first().rawQueryString, "tracking_number=AWB-1");
    EXPECT_FALSE(showsKey(screen.get(), u"tracking-recipient-details"_s));
    EXPECT_FALSE(showsKey(screen.get(), u"tracking-history"_s));
    // Without verified digits there is no history to take a time from, so the hero falls back to
    // the date of the shipment.
    EXPECT_TRUE(findByKey<QLabel>(screen.get(), u"tracking-hero-update"_s)->text().startsWith(u"Shipment date: "_s));

    // Arabic-Indic digits count as the four digits and go as ASCII.
    searchFor(*screen, u"AWB-1"_s, u"١٢٣٤"_s);
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-recipient-details"_s));
    EXPECT_EQ(backend.requestsTo("GET", trackPath).last().queryValue(u"phone_last4"_s), u"1234"_s);
    // The history is a second request that needs the id from the first answer, so the details can
    // be visible while the timeline is still empty.
    ASSERT_TRUE(waitUntil(
        [&] { return !findByKey<AppTimeline>(screen.get(), u"tracking-history-timeline"_s)->entries().isEmpty(); }));
    EXPECT_EQ(backend.requestsTo("GET", historyPath).last().queryValue(u"shipment_id"_s), shipmentId);
    // Newest first, and the hero shows the latest readable time.
    const QList<AppTimelineEntry> entries =
        findByKey<AppTimeline>(screen.get(), u"tracking-history-timeline"_s)->entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries.at(0).title, u"Out for Delivery"_s);
    // The expected text goes through the same formatter from a UTC time, so the check does not
    // depend on a format written out here.
    EXPECT_EQ(
        findByKey<QLabel>(screen.get(), u"tracking-hero-update"_s)->text(),
        u"Last update: "_s + TrackedShipmentView::formatDateTime(QDateTime(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC)));
    EXPECT_TRUE(showsKey(screen.get(), u"tracking-journey"_s));
    EXPECT_TRUE(showsKey(screen.get(), u"tracking-amount-row"_s));
    // The street and city are joined by the Arabic comma, which is a different character from the
    // ASCII one.
    EXPECT_EQ(findByKey<QLabel>(screen.get(), u"tracking-address"_s)->text(), u"12 Nile St، Giza"_s);
}

TEST_F(TrackingScreenTest, AnEqualSearchShowsTheRememberedAnswerWithoutAsking) {
    // Empty data means that no shipment was found. What the screen then shows depends on the
    // digits: fewer than four ask for verification, four give not-found.
    backend.on("GET", trackPath).reply(200, R"({"data":{}})");
    auto screen = openScreen();
    EXPECT_TRUE(showsKey(screen.get(), u"tracking-guide"_s));
    // Only the outer spaces are cut; the one inside "AWB 7" belongs to the number and is sent.
    searchFor(*screen, u" AWB 7 "_s, u"123"_s);
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-verify-to-continue"_s));  // three digits do not verify
    EXPECT_EQ(backend.requests().first().queryValue(u"tracking_number"_s), u"AWB 7"_s);
    searchFor(*screen, u"AWB 7"_s, u"1234"_s);
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-not-found"_s));
    // Number and digits equal those of the first search once trimmed, so its answer is used again.
    // Three searches thus make two requests.
    searchFor(*screen, u"AWB 7"_s, u"123"_s);
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-verify-to-continue"_s));
    EXPECT_EQ(backend.requestsTo("GET", trackPath).size(), 2);

    // An empty number brings the guide back with the field's message, and asks nothing.
    searchFor(*screen, u"  "_s, QString());
    EXPECT_TRUE(showsKey(screen.get(), u"tracking-guide"_s));
    EXPECT_TRUE(showsKey(screen.get(), u"tracking-number-error"_s));
    EXPECT_EQ(backend.requestsTo("GET", trackPath).size(), 2);
}

TEST_F(TrackingScreenTest, AFailedLookUpIsNoNotFoundAndTheNextSearchOrTheRetryAsksAgain) {
    backend.on("GET", trackPath)
        .reply(503, R"({"message":"busy"})")
        .reply(500, R"({"message":"boom"})")
        .reply(200, jsonBytes(trackedShipment("delivered")));
    auto screen = openScreen();
    // Both conditions are needed. The retry button may still be there from the failure before, and
    // the request count rises before the answer has been shown.
    const auto failed = [&](int requests) {
        return waitUntil([&] {
            return backend.requestsTo("GET", trackPath).size() == requests && showsKey(screen.get(), u"app_error_retry"_s);
        });
    };
    searchFor(*screen, u"AWB-1"_s, u"12"_s);
    ASSERT_TRUE(failed(1));
    // Two digits with an empty answer would show this prompt, so its absence proves that a failure
    // is not treated as an empty answer.
    EXPECT_FALSE(showsKey(screen.get(), u"tracking-verify-to-continue"_s));
    EXPECT_FALSE(findByKey<ClampedText>(screen.get(), u"app_error_message"_s)->text().isEmpty());

    // The same search asks again rather than showing a remembered failure; so does the retry.
    searchFor(*screen, u"AWB-1"_s, u"12"_s);
    ASSERT_TRUE(failed(2));
    EXPECT_FALSE(showsKey(screen.get(), u"tracking-verify-to-continue"_s));
    click(screen.get(), u"app_error_retry"_s);
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-shipment"_s));
    // The retry repeats the search with its two digits, so the shipment appears but still asks for
    // the phone.
    EXPECT_TRUE(showsKey(screen.get(), u"tracking-verify-phone"_s));
    EXPECT_EQ(backend.requestsTo("GET", trackPath).size(), 3);
}

TEST_F(TrackingScreenTest, TheCompanyLogoShowsWhenTheAnswerNamesOne) {
    // The logo comes from the same fake backend, whose address goes into the shipment answer, so
    // no outside host is needed.
    backend.on("GET", u"/logo.png"_s).reply(FakeReply(200, pngBytes(Qt::red), "image/png"));
    backend.on("GET", trackPath)
        .reply(200, jsonBytes(trackedShipment("delivered", {{"company_name", "Nile Express"},
                                                            {"company_logo_url", backend.url(u"/logo.png"_s).toString()}})))
        .reply(200, jsonBytes(trackedShipment("delivered")));
    auto screen = openScreen(u"AWB-1"_s);
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-company-logo"_s));
    auto* logo = findByKey<LogoSquare>(screen.get(), u"tracking-company-logo"_s);
    // Waits for either outcome, so a logo that fails to load ends the wait at once and the next
    // line reports it.
    ASSERT_TRUE(waitUntil([&] { return logo->showsImage() || logo->showsFallback(); }));
    EXPECT_TRUE(logo->showsImage());

    // An answer that names none keeps the truck.
    searchFor(*screen, u"AWB-2"_s, QString());
    // The header may still be on screen from the first answer, so the second request is awaited
    // before looking for it.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", trackPath).size() == 2; }));
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-company-header"_s));
    EXPECT_EQ(screen->findChild<LogoSquare*>(u"tracking-company-logo"_s), nullptr);
}

TEST_F(TrackingScreenTest, ALateAnswerForAnEarlierNumberLeavesTheCurrentOneOnScreen) {
    ReplyGate gate;
    backend.on("GET", trackPath)
        .reply(FakeReply(200, jsonBytes(trackedShipment("delivered"))).heldBy(gate))
        .reply(200, R"({"data":{}})");
    auto screen = openScreen();
    searchFor(*screen, u"AWB-1"_s, u"1234"_s);
    // The first request must have reached the backend before the second search starts. Answers are
    // handed out in order, and otherwise the held one could go to AWB-2.
    ASSERT_TRUE(backend.waitForRequest(1));
    searchFor(*screen, u"AWB-2"_s, u"1234"_s);
    ASSERT_TRUE(waitForKey(screen.get(), u"tracking-not-found"_s));
    // Released only once AWB-2's result is on screen, which makes the answer for AWB-1 the late
    // one.
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return backend.requests().size() >= 2; }));
    // Lets waiting events run before checking that nothing changed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(showsKey(screen.get(), u"tracking-not-found"_s));
    EXPECT_EQ(screen->findChild<QWidget*>(u"tracking-shipment"_s), nullptr);
}

TEST_F(TrackingScreenTest, EachStatusGetsItsHeroJourneyAmountAndHelp) {
    struct Case {
        const char* status;
        const char* title;
        bool journey;
        const char* amountLabel;  // nullptr: no amount row
        bool change;
        bool rate;
    };
    const Case cases[] = {
        {"created", "Your shipment is registered", true, "Amount due on delivery", true, false},
        {"rescheduled", "Delivery rescheduled", true, "Amount due on delivery", true, false},
        {"partial_delivered", "Part of the shipment was delivered", true, "Amount paid on delivery", false, true},
        {"returned", "The shipment is returning to the merchant", false, nullptr, false, false},
        {"lost", "We are following up on an issue", false, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Each case gets its own backend, so neither queued answers nor counted requests carry
        // over from the status before.
        FakeBackend& caseBackend = backendForCase();
        // The blank company name is there for the check further down: it counts as missing and
        // gives "Shipping Carrier".
        caseBackend.on("GET", trackPath).reply(200, jsonBytes(trackedShipment(c.status, {{"company_name", " "}})));
        caseBackend.on("GET", historyPath).reply(200, R"({"data":{"history":[]}})");
        scope(std::nullopt, true);
        auto screen = openScreen();
        // Searches with four digits, so that a part which is absent is absent because of the
        // status and not because the phone is unverified.
        searchFor(*screen, u"AWB-1"_s, u"1234"_s);
        ASSERT_TRUE(waitForKey(screen.get(), u"tracking-shipment"_s));
        EXPECT_EQ(findByKey<ThemedText>(screen.get(), u"tracking-hero-title"_s)->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(showsKey(screen.get(), u"tracking-journey"_s), c.journey);
        // Every answer carries an amount of 150, so for returned and lost it is the status alone
        // that hides the row.
        EXPECT_EQ(showsKey(screen.get(), u"tracking-amount-row"_s), c.amountLabel != nullptr);
        if (c.amountLabel) {
            EXPECT_EQ(findByKey<QLabel>(screen.get(), u"tracking-amount-label"_s)->text(),
                      QString::fromUtf8(c.amountLabel));
        }
        EXPECT_EQ(showsKey(screen.get(), u"tracking-help-change"_s), c.change);
        EXPECT_EQ(showsKey(screen.get(), u"tracking-help-rate"_s), c.rate);
        EXPECT_TRUE(showsKey(screen.get(), u"tracking-help-complaint"_s));
        EXPECT_EQ(findByKey<QLabel>(screen.get(), u"tracking-company-name"_s)->text(), u"Shipping Carrier"_s);
        EXPECT_FALSE(showsKey(screen.get(), u"tracking-support-phone"_s));
    }
}

TEST_F(TrackingScreenTest, TheEntryBoxGoesToTheTrackingPageForATrimmedEncodedNumber) {
    scope();
    PublicTrackingWidget box;
    box.show();
    click(&box, u"public-tracking-track"_s);  // blank: nothing happens
    QCoreApplication::processEvents();
    // The router has no location yet, so an empty string shows that the blank click did not
    // navigate.
    EXPECT_EQ(router->currentLocation(), QString());
    typeText(findByKey<QLineEdit>(&box, u"public-tracking-number"_s), u" AWB 1/2 "_s);
    click(&box, u"public-tracking-track"_s);
    // The outer spaces are cut, the inner one becomes %20 and the slash %2F, so the whole number
    // stays within the awb value.
    EXPECT_TRUE(reaches(u"/tracking?awb=AWB%201%2F2"_s));
}
