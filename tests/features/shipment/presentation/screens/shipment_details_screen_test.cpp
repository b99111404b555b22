/*
 * Tests the shipment details screen in two ways: plain rule functions called directly, and the
 * whole screen opened over a fake backend and searched for widgets by their keys. The screen tests
 * queue answers, open the screen, and wait until a key shows before they click or compare. Role,
 * theme and language are set before opening, so that the screen is built with them. The last test
 * saves an image of the filled screen for each gallery look.
 */
#include "shipment_details_screen_fixture.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "features/shipment/presentation/widgets/shipment_details_format.h"
#include "support/fake_link_opener.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

using namespace tarvo;

namespace {

// Fields laid over the standard row for the screen tests. The returned status matters most, since
// the redistribution offer is tested with it.
const char* detailedShipment = R"({"status":"returned","courier_id":"c1","courier_name":"Omar",
    "customer_phone":"+201001234567","city":"Giza","customer_area":"Dokki","amount_to_collect":"250",
    "shipping_cost":"40","weight":"1.5","service_type":"same_day","zone_id":4,"failure_reason":"refused",
    "admin_notes":"call first"})";

}  // namespace

TEST(ShipmentDetailsRules, TheRoleDecidesTheBlocks) {
    Shipment returned;
    returned.status = ShipmentStatus::returned;
    Shipment delivered;
    delivered.status = ShipmentStatus::delivered;
    using R = UserRole;
    // The shipment is held by reference, so the two shipments above must outlive the table.
    // Finance, couriers and a missing role all get no block, even for a returned shipment.
    const struct {
        std::optional<R> role;
        const Shipment& shipment;
        ShipmentDetailsLayout layout;
    } cases[] = {
        {R::merchant, returned, {true, false, false}},    {R::admin, returned, {false, true, true}},
        {R::hubManager, delivered, {false, true, false}}, {R::customerService, returned, {false, false, true}},
        {R::finance, returned, {false, false, false}},    {R::courier, returned, {false, false, false}},
        {std::nullopt, returned, {false, false, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(shipmentDetailsLayout(c.role, c.shipment), c.layout);
}

TEST(ShipmentDetailsRules, ServiceTypesAndTimesReadForPeople) {
    // Fixes the language for this test, because the labels compared below are the English ones.
    ScopedLanguage english(u"en"_s);
    // A missing and an empty type both read as Standard, while an unknown code such as drone is
    // shown as it came rather than hidden.
    EXPECT_EQ(serviceTypeLabel(std::nullopt), u"Standard"_s);
    EXPECT_EQ(serviceTypeLabel(u""_s), u"Standard"_s);
    EXPECT_EQ(serviceTypeLabel(u"sack"_s), u"Sack (branch to branch)"_s);
    EXPECT_EQ(serviceTypeLabel(u"drone"_s), u"drone"_s);
    EXPECT_EQ(formatDetailsDateTime(std::nullopt), u"-"_s);
    // Built in local time, so the expected text holds in whatever time zone the test runs. Hours
    // and minutes are padded: 9:05 gives 09:05.
    const QDateTime local(QDate(2024, 5, 1), QTime(9, 5));
    EXPECT_EQ(formatDetailsDateTime(local), u"2024/05/01 - 09:05"_s);
    // The names mislead easily: returnedToMerchant does not count as terminal here, but
    // returnInWarehouse does.
    for (ShipmentStatus status : {ShipmentStatus::returnedToMerchant, ShipmentStatus::outForDelivery})
        EXPECT_FALSE(isTerminalShipmentStatus(status));
    EXPECT_TRUE(isTerminalShipmentStatus(ShipmentStatus::returnInWarehouse));
}

TEST_F(ShipmentDetailsScreenTest, AnUnreadableRecordShowsTheErrorAndRetryLoadsTheShipment) {
    // The first answer succeeds but holds nothing except an id, which must lead to the error view
    // rather than to a half-empty page. The second answer is for the retry.
    backend.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, R"({"data":{"id":"s1"}})")
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, detailedShipment)}}.dump().c_str());
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-error"_s); }));
    click(screen, u"details-error-action"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
    // City and area are joined into one line.
    EXPECT_EQ(findByKey<QLabel>(screen, u"details-fact-city-value"_s)->text(), u"Giza - Dokki"_s);
    EXPECT_EQ(findByKey<QLabel>(screen, u"summary-service-value"_s)->text(), u"Same Day"_s);
    // Every control must have a name; on failure the message lists those without one.
    EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
}

TEST_F(ShipmentDetailsScreenTest, AShipmentThatDoesNotComeBackIsNotFound) {
    // A 404 has its own view, apart from the error view with its retry button.
    backend.on("GET", u"/api/v1/shipments/s1"_s).reply(404, R"({"message":"No query results"})");
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-not-found"_s); }));
    EXPECT_FALSE(shows(screen, u"details-body"_s));
}

TEST_F(ShipmentDetailsScreenTest, ContactLinksUseTheNormalisedNumberOnlyForAValidPhone) {
    // The number is written with spaces here, so the links prove that it is normalised first.
    backend.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, R"({"customer_phone":"+20 100 123 4567"})")}}.dump().c_str());
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
    click(screen, u"details-call"_s);
    click(screen, u"details-whatsapp"_s);
    // The call link keeps the plus sign, the chat link has digits only. The order follows the
    // clicks.
    EXPECT_EQ(platform.linkOpener().openedUrls(),
              (QList<QUrl>{QUrl(u"tel:+201001234567"_s), QUrl(u"https://wa.me/201001234567"_s)}));
    // The first screen goes before the backend is swapped, so it cannot read from the second one.
    delete screen;

    // Declared ahead of the second opening because the screen reads through them.
    FakeBackend other;
    std::shared_ptr<LaravelTarvoBackend> otherClient;
    useBackend(other, otherClient);
    // A second plus inside the number makes it invalid, although the digits are the same as
    // before.
    other.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, R"({"customer_phone":"+20+1001234567"})")}}.dump().c_str());
    open();
    screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
    // The buttons stay on the page for an invalid number but are disabled.
    EXPECT_FALSE(findByKey(screen, u"details-call"_s)->isEnabled());
    EXPECT_FALSE(findByKey(screen, u"details-whatsapp"_s)->isEnabled());
    // Closed here and not left to the fixture, since the local backend and client end with this
    // test body, before TearDown runs.
    close();
}

TEST_F(ShipmentDetailsScreenTest, AReturnOffersRedistributionToCustomerServiceButNotToFinance) {
    backend.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, detailedShipment)}}.dump().c_str());
    for (const auto& [role, offered] :
         {std::pair{UserRole::customerService, true}, std::pair{UserRole::finance, false}}) {
        SCOPED_TRACE(static_cast<int>(role));
        // The loop variable hides the fixture's member, hence this->. It must be set before open()
        // for the role to take effect.
        this->role = role;
        open();
        ShipmentDetailsScreen* screen = openScreen();
        ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
        EXPECT_EQ(shows(screen, u"details-redistribute"_s), offered);
    }
}

TEST_F(ShipmentDetailsScreenTest, GalleryImages) {
    backend.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, detailedShipment)}}.dump().c_str());
    // The total of 30 against two rows leaves the timeline with more to load. The second event has
    // an empty title and no actor, so the image also covers that case.
    backend.on("GET", u"/api/v1/shipments/s1/timeline"_s)
        .reply(200, R"({"data":[{"event_type":"status","title":"Returned","body":"refused","event_time":"2024-05-03T09:00:00Z",
                     "actor_id":"12345678-aaaa-bbbb-cccc-123456789012"},
                    {"event_type":"awb_print","title":"","event_time":"2024-05-01T11:00:00Z"}],"meta":{"total":30}})");
    backend.on("GET", u"/api/v1/shipments/s1/attempts"_s)
        .reply(200, R"({"data":[{"attempt_no":1,"status":"failed","reason":"No answer",
                     "attempted_at":"2024-05-02T12:00:00Z","next_attempt_at":"2024-05-03T12:00:00Z"}]})");
    backend.on("GET", u"/api/v1/shipments/s1/custody"_s)
        .reply(200, R"({"data":{"custody_type":"returns","money_state":"shipping_fee_due_or_charged"}})");
    backend.on("GET", u"/api/v1/finance/transactions"_s)
        .reply(200, R"({"data":[{"type":"courier_commission","amount":15}]})");
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language come before open(), so the widgets are created in the look being
        // saved. The language ends with each round, the theme does not.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        ShipmentDetailsScreen* screen = openScreen();
        // One fixed size keeps the images comparable.
        screen->resize(1280, 1900);
        // Attempts and custody come from requests of their own. Waiting for the body alone could
        // save a picture with those parts still empty.
        ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s) && shows(screen, u"attempt-0"_s) &&
                                           shows(screen, u"money-custody"_s); }));
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"shipment_details_"_s + QString::fromLatin1(look.name))));
    }
    // The theme belongs to the whole application, so it is set back to light for the tests that
    // follow in this process.
    applyThemeToApplication(AppTheme::lightTheme());
}
