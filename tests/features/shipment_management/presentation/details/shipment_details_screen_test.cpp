/*
 * Tests the details page as a whole: which blocks a role gets, the error and not-found states,
 * contact links, the transfer row, sack photos and the merchant's back arrow. The rule tests call
 * plain functions, while the screen tests script backend replies, open the page and poll until its
 * keyed widgets show. A test that needs another role or backend sets it before it calls open(),
 * and builds the page after that. One test also saves the page as an image in each gallery look.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "features/shipment_management/presentation/details/shipment_details_screen_fixture.h"
#include "support/fake_link_opener.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

// Fields laid over the standard row by the tests that need a filled page: a returned shipment with
// a courier, area, amounts, failure reason and notes.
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
    // The merchant alone gets the first flag. The second is set for the admin and the hub manager,
    // the third for the admin and customer service, and the other roles, like no role at all, get
    // none. The table holds references to the two shipments, so they must be declared before it
    // and outlive it.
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
    ScopedLanguage english(u"en"_s);
    // A missing and an empty service type both read as Standard, while an unknown one is shown as
    // its raw code.
    EXPECT_EQ(serviceTypeLabel(std::nullopt), u"Standard"_s);
    EXPECT_EQ(serviceTypeLabel(u""_s), u"Standard"_s);
    EXPECT_EQ(serviceTypeLabel(u"sack"_s), u"Sack (branch to branch)"_s);
    EXPECT_EQ(serviceTypeLabel(u"drone"_s), u"drone"_s);
    EXPECT_EQ(formatDetailsDateTime(std::nullopt), u"-"_s);
    // A QDateTime built from a date and a time alone is in local time, so the expected text is the
    // same in every time zone. Month, day and hour are padded to two digits.
    const QDateTime local(QDate(2024, 5, 1), QTime(9, 5));
    EXPECT_EQ(formatDetailsDateTime(local), u"2024/05/01 - 09:05"_s);
    // The names do not tell which statuses are terminal: returnedToMerchant is not, while
    // returnInWarehouse is.
    for (ShipmentStatus status : {ShipmentStatus::returnedToMerchant, ShipmentStatus::outForDelivery})
        EXPECT_FALSE(isTerminalShipmentStatus(status));
    EXPECT_TRUE(isTerminalShipmentStatus(ShipmentStatus::returnInWarehouse));
}

TEST_F(ShipmentDetailsScreenTest, AnUnreadableRecordShowsTheErrorAndRetryLoadsTheShipment) {
    // The replies are used in this order: a row with nothing but an id, which cannot be read as a
    // shipment, and then the full row for the retry.
    backend.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, R"({"data":{"id":"s1"}})")
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, detailedShipment)}}.dump().c_str());
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-error"_s); }));
    click(screen, u"details-error-action"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
    // The city and the customer's area share one value, joined by a dash.
    EXPECT_EQ(findByKey<QLabel>(screen, u"details-fact-city-value"_s)->text(), u"Giza - Dokki"_s);
    EXPECT_EQ(findByKey<QLabel>(screen, u"summary-service-value"_s)->text(), u"Same Day"_s);
    // On failure the message lists the controls that still lack a name.
    EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
}

TEST_F(ShipmentDetailsScreenTest, AShipmentThatDoesNotComeBackIsNotFound) {
    // A 404 gets a state of its own, apart from the error with its retry button that an unreadable
    // record shows.
    backend.on("GET", u"/api/v1/shipments/s1"_s).reply(404, R"({"message":"No query results"})");
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-not-found"_s); }));
    EXPECT_FALSE(shows(screen, u"details-body"_s));
}

TEST_F(ShipmentDetailsScreenTest, ContactLinksUseTheNormalisedNumberOnlyForAValidPhone) {
    // The spaces must be gone from both links. The tel link keeps the leading plus, and the wa.me
    // link has the digits alone.
    backend.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, R"({"customer_phone":"+20 100 123 4567"})")}}.dump().c_str());
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
    click(screen, u"details-call"_s);
    click(screen, u"details-whatsapp"_s);
    EXPECT_EQ(platform.linkOpener().openedUrls(),
              (QList<QUrl>{QUrl(u"tel:+201001234567"_s), QUrl(u"https://wa.me/201001234567"_s)}));
    // The page was made with new and belongs to the window, so it is deleted by hand before the
    // test moves on to a second backend.
    delete screen;

    FakeBackend other;
    std::shared_ptr<LaravelTarvoBackend> otherClient;
    useBackend(other, otherClient);
    // A second plus inside the number makes it invalid. The page still loads, but both contact
    // buttons are disabled.
    other.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, R"({"customer_phone":"+20+1001234567"})")}}.dump().c_str());
    open();
    screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
    EXPECT_FALSE(findByKey(screen, u"details-call"_s)->isEnabled());
    EXPECT_FALSE(findByKey(screen, u"details-whatsapp"_s)->isEnabled());
    // Called while `other` and `otherClient` still exist: they are locals of this test and are
    // destroyed before the fixture's own members.
    close();
}

TEST_F(ShipmentDetailsScreenTest, TheSummaryShowsTheTransferDestinationOnlyWhileTheShipmentIsOnOne) {
    // Only an answer that names a destination hub gives a row, and the manifest number is added
    // when there is one. A failed read leaves the row out like an empty answer, and the rest of
    // the page still shows.
    const struct {
        const char* name;
        int status;
        const char* reply;
        QString shown;  // empty: no row
    } cases[] = {
        {"on a transfer with its manifest", 200,
         R"({"data":{"shipment_id":"b0","in_transit_to_hub_id":7,"in_transit_manifest_number":"MF-12"}})",
         u"Hub #7 · MF-12"_s},
        {"on a transfer without a manifest", 200, R"({"data":{"shipment_id":"b1","in_transit_to_hub_id":9}})",
         u"Hub #9"_s},
        {"not on a transfer", 200, R"({"data":{"shipment_id":"b2","current_hub_id":3}})", QString()},
        {"an empty answer", 200, R"({"data":{}})", QString()},
        {"a failed read", 500, R"({"message":"down"})", QString()},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own id, so it gets its own path and its own branch-state provider. The
        // ids b0, b1 and b2 are also written into the replies above, so a case inserted among
        // those must renumber the ones after it.
        const QString id = u"b"_s + QString::number(index++);
        const QString path = u"/api/v1/shipments/"_s + id;
        backend.on("GET", path).reply(200, QByteArray::fromStdString(Json{{"data", shipmentRow(id)}}.dump()));
        backend.on("GET", path + u"/branch-state"_s).reply(c.status, c.reply);
        auto* screen = new ShipmentDetailsScreen(id, window.get());
        screen->show();
        ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
        // The body can show before the branch state has been answered. Without this wait, the
        // cases that expect no row could pass just because the reply had not arrived.
        ASSERT_TRUE(waitUntil([&] { return !scope->container().read(shipmentBranchStateProvider(id)).isLoading(); }));
        auto* row = screen->findChild<QLabel*>(u"summary-in-transit-value"_s);
        EXPECT_EQ(row ? row->text() : QString(), c.shown);
        delete screen;
    }
}

TEST_F(ShipmentDetailsScreenTest, AContactLinkNothingOpensIsReportedInRedWithTheLink) {
    serveShipment(R"({"customer_phone":"+201001234567"})");
    // Makes the opener refuse, so that each click has to end in an error message instead of an
    // opened link.
    platform.linkOpener().setOpens(false);
    ShipmentDetailsScreen* screen = openScreen();
    ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
    for (const auto& [button, link] : {std::pair{u"details-call"_s, u"tel:+201001234567"_s},
                                       std::pair{u"details-whatsapp"_s, u"https://wa.me/201001234567"_s}}) {
        SCOPED_TRACE(button.toStdString());
        click(screen, button);
        // The message from the first button can still be in the window on the second pass, so the
        // last one is compared.
        const QList<SnackbarToast*> toasts = window->findChildren<SnackbarToast*>();
        ASSERT_FALSE(toasts.isEmpty());
        EXPECT_EQ(toasts.last()->message(), u"Could not open: "_s + link);
        EXPECT_EQ(toasts.last()->kind(), AppFeedbackKind::error);
    }
}

TEST_F(ShipmentDetailsScreenTest, AReturnOffersRedistributionToCustomerServiceButNotToFinance) {
    // A single scripted reply goes on answering, so it serves the page of both roles.
    backend.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, detailedShipment)}}.dump().c_str());
    for (const auto& [role, offered] :
         {std::pair{UserRole::customerService, true}, std::pair{UserRole::finance, false}}) {
        SCOPED_TRACE(static_cast<int>(role));
        // The loop's own `role` hides the fixture's member, hence the `this->`. It is set before
        // open() so that the session starts with it.
        this->role = role;
        open();
        ShipmentDetailsScreen* screen = openScreen();
        ASSERT_TRUE(waitUntil([&] { return shows(screen, u"details-body"_s); }));
        EXPECT_EQ(shows(screen, u"details-redistribute"_s), offered);
    }
}

TEST_F(ShipmentDetailsScreenTest, GalleryImages) {
    // These replies fill each card once and are shared by all looks, since the last reply of a
    // path keeps answering.
    backend.on("GET", u"/api/v1/shipments/s1"_s)
        .reply(200, Json{{"data", shipmentRow(u"s1"_s, detailedShipment)}}.dump().c_str());
    // Two rows out of a total of 30 leave older events to load, so the timeline is pictured as
    // unfinished. The print event has no title and shows the fallback.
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
    backend.on("GET", u"/api/v1/shipments/s1/branch-state"_s)
        .reply(200, R"({"data":{"shipment_id":"s1","in_transit_to_hub_id":7,"in_transit_manifest_number":"MF-12"}})");
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are put in force before open(), so the window and the page are built
        // under the look they are pictured in.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        ShipmentDetailsScreen* screen = openScreen();
        screen->resize(1280, 1900);
        // The cards depend on separate reads. Waiting for the body alone could picture the page
        // with some of them still empty, so one widget of each is awaited.
        ASSERT_TRUE(waitUntil([&] {
            return shows(screen, u"details-body"_s) && shows(screen, u"attempt-0"_s) &&
                   shows(screen, u"money-custody"_s) && shows(screen, u"attention-0"_s) &&
                   shows(screen, u"summary-in-transit"_s);
        }));
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"shipment_details_"_s + QString::fromLatin1(look.name))));
    }
    // The theme is set for the whole application and would outlast this test, so the light one is
    // put in force for those that follow.
    applyThemeToApplication(AppTheme::lightTheme());
}

TEST_F(ShipmentDetailsScreenTest, OnlyASackShowsItsPhotosToStaffAndMerchantAlike) {
    int index = 0;
    for (const UserRole who : {UserRole::admin, UserRole::merchant}) {
        for (const char* service : {R"({"service_type":"sack"})", R"({"service_type":"same_day"})"}) {
            SCOPED_TRACE(std::string(service) + (who == UserRole::merchant ? " merchant" : " admin"));
            role = who;
            open();
            // A shipment of its own for each case: answers scripted for one path queue up.
            const QString id = u"k"_s + QString::number(index++);
            backend.on("GET", u"/api/v1/shipments/"_s + id)
                .reply(200, QByteArray::fromStdString(Json{{"data", shipmentRow(id, service)}}.dump()));
            auto* screen = new ShipmentDetailsScreen(id, window.get());
            screen->resize(1280, 1000);
            screen->show();
            // Staff and merchants get different pages with different keys; either one showing
            // means that the shipment has loaded.
            ASSERT_TRUE(waitUntil([&] {
                return shows(screen, u"details-body"_s) || shows(screen, u"merchant-details"_s);
            }));
            // Gives work still queued by the load a turn before the tiles are looked for, which
            // matters most where none are expected.
            QCoreApplication::processEvents();
            // The expected result comes from the JSON text itself: "sack" occurs in the first
            // service row only. Another service whose code contains that word would be expected to
            // show photos too.
            EXPECT_EQ(screen->findChild<QWidget*>(u"sack-photos-tiles"_s) != nullptr,
                      std::string(service).find("sack") != std::string::npos);
        }
    }
}

// The merchant's way back to the shipments points back along the reading direction, also after a switch.
TEST_F(ShipmentDetailsScreenTest, TheMerchantsBackArrowPointsTheReadingDirectionsWayBack) {
    // The role comes before open(), and Arabic before the page is built, so the first arrow is
    // drawn for right-to-left reading.
    role = UserRole::merchant;
    open();
    backend.on("GET", u"/api/v1/shipments/mb"_s)
        .reply(200, QByteArray::fromStdString(Json{{"data", shipmentRow(u"mb"_s, "{}")}}.dump()));
    ScopedLanguage::set(u"ar"_s);
    auto* screen = new ShipmentDetailsScreen(u"mb"_s, window.get());
    screen->resize(1280, 1000);
    screen->show();
    // Gives the button's icon as pixels, or a null image while there is no such button, so the
    // same lambda serves for waiting and for comparing.
    const auto arrow = [&] {
        auto* back = screen->findChild<AppButton*>(u"merchant-back"_s);
        return back ? back->icon().pixmap(24, 24).toImage() : QImage();
    };
    // Draws the expected arrow with the app's own glyph function at the same size, so that equal
    // icons match pixel by pixel. In Arabic the way back points right.
    const auto pointing = [](bool right) { return glyphIcon(AppGlyph::arrowBack, right).pixmap(24, 24).toImage(); };
    ASSERT_TRUE(waitUntil([&] { return !arrow().isNull(); }));
    EXPECT_EQ(arrow(), pointing(true));
    // The same page stays open through the switch, so it has to redraw its arrow by itself; the
    // test polls until it points left.
    ScopedLanguage::set(u"en"_s);
    ASSERT_TRUE(waitUntil([&] { return arrow() == pointing(false); }));
    ScopedLanguage::set(u"ar"_s);
}
