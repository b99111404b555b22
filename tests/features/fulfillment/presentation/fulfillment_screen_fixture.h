/*
 * Gives the fulfillment screen tests their backend rows, their profiles and a fixture that runs a
 * screen against the fake backend. The row builders return JSON objects, and fulfillmentAnswer
 * wraps them in the "data" envelope for a reply. FulfillmentScreenTest then ties a provider scope,
 * holding a role's profile and a router of blank pages, to one screen at a time. Replies have to
 * be queued before a screen is opened, and a screen is always destroyed before the scope it was
 * built in.
 */
#pragma once

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "core/router/router_provider.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"
#include "support/gallery.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <memory>
#include <optional>

namespace tarvo {

// Backend rows of the fulfillment records with the keys every one needs.
inline Json fulfillmentProductRow(const char* id, const char* name, const char* sku, const char* merchant = "m1",
                                  std::optional<const char*> barcode = std::nullopt) {
    Json row{{"id", id},        {"merchant_id", merchant}, {"sku", sku},
             {"name", name},    {"weight", 1.5},           {"created_at", "2024-03-05T09:07:00"},
             {"updated_at", "2024-03-05T09:07:00"}};
    // Without a barcode the key is left out altogether, not written as null.
    if (barcode) row["barcode"] = *barcode;
    return row;
}

// The three quantities are written as given and not checked against each other, so a caller keeps
// them consistent, as with 4 on hand, 2 allocated and 2 available.
inline Json fulfillmentStockRow(const char* id, const char* product, qint64 onHand, qint64 allocated, qint64 available,
                                const char* bin = "A-01") {
    return Json{{"id", id},
                {"product_id", product},
                {"bin_location", bin},
                {"quantity_on_hand", onHand},
                {"quantity_allocated", allocated},
                {"quantity_available", available},
                {"created_at", "2024-03-05T09:07:00"},
                {"updated_at", "2024-03-05T09:07:00"}};
}

// Lines as product id and quantity; none leaves "items" out.
inline Json fulfillmentInboundRow(const char* id, const char* status,
                                  std::optional<std::vector<std::pair<const char*, qint64>>> items = std::nullopt,
                                  std::optional<const char*> expected = std::nullopt) {
    Json row{{"id", id},
             {"merchant_id", "m1"},
             {"status", status},
             {"created_at", "2024-03-05T09:07:00"},
             {"updated_at", "2024-03-05T09:07:00"}};
    if (expected) row["expected_date"] = *expected;
    // An empty vector still writes "items":[], which differs from passing none.
    if (items) {
        Json lines = Json::array();
        int n = 0;
        // Braced initializers run left to right, so ++n has happened before n == 1 is tested. The
        // first line therefore counts as fully received and later ones as not received: {p1, 10}
        // and {p2, 5} give 10 of 10 and 0 of 5.
        for (const auto& [product, quantity] : *items)
            lines.push_back(Json{{"id", std::to_string(++n)}, {"inbound_request_id", id}, {"product_id", product},
                                 {"expected_quantity", quantity}, {"received_quantity", n == 1 ? quantity : 0}});
        row["items"] = std::move(lines);
    }
    return row;
}

// The amount is independent of the lines, which all cost 75.5. Quantities 2 and 1 would come to
// 226.5, yet the amount stays at 150 unless it is passed.
inline Json fulfillmentOrderRow(const char* id, const char* status, const char* customer,
                                std::optional<std::vector<std::pair<const char*, qint64>>> items = std::nullopt,
                                double amount = 150) {
    Json row{{"id", id},
             {"merchant_id", "m1"},
             {"status", status},
             {"customer_name", customer},
             {"customer_phone", "01001234567"},
             {"customer_address", "12 شارع النيل"},
             {"city", "القاهرة"},
             {"amount_to_collect", amount},
             {"created_at", "2024-03-05T09:07:00"},
             {"updated_at", "2024-03-05T09:07:00"}};
    if (items) {
        Json lines = Json::array();
        int n = 0;
        for (const auto& [product, quantity] : *items)
            lines.push_back(Json{{"id", std::to_string(++n)}, {"order_id", id}, {"product_id", product},
                                 {"quantity", quantity}, {"price", 75.5}});
        row["items"] = std::move(lines);
    }
    return row;
}

// Takes the rows by value so they can be moved into the array. No rows give {"data":[]}.
inline QByteArray fulfillmentAnswer(std::vector<Json> rows) {
    Json data = Json::array();
    for (Json& row : rows) data.push_back(std::move(row));
    return QByteArray::fromStdString(Json{{"data", std::move(data)}}.dump());
}

// The merchant's id equals the default merchant_id of the rows above, so those rows are the
// merchant's own. The other roles share "staff-1".
inline UserProfile fulfillmentProfile(UserRole role) {
    return UserProfile{.id = role == UserRole::merchant ? u"m1"_s : u"staff-1"_s, .fullName = u"Mona"_s, .role = role};
}

// A screen of the feature against the fake backend, with the signed-in profile of a role.
class FulfillmentScreenTest : public ShipmentBackendTest {
protected:
    ScopedFakePlatform platform;
    // Kept in the fixture and handed to each new scope, so it outlives a change of role. Only the
    // paths listed here have a page to go to.
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{
        .routes = blankRoutes({"/", "/merchant/fulfillment/products", "/merchant/fulfillment/inbound"})});
    std::unique_ptr<ProviderScope> scope;
    // Declared after scope, so it is also destroyed before it should the fixture go without a
    // reset.
    std::unique_ptr<QWidget> screen;

    // The pages in Arabic, the texts the tests name; a test switches to English where it looks at both.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        ScopedLanguage::set(u"ar"_s);
    }
    void TearDown() override {
        // The screen uses the providers of the scope, so it has to go first, and both go before
        // the backend.
        screen.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }
    void signIn(UserRole role) {
        // The old screen and scope are gone before the new scope is made, so two scopes never
        // exist side by side. Call open again after this, as earlier screen references are dead.
        screen.reset();
        scope.reset();
        scope = std::make_unique<ProviderScope>(
            std::vector<ProviderOverride>{userProfileProvider.overrideWithValue(fulfillmentProfile(role)),
                                          routerProvider.overrideWithValue(router)});
    }
    template <typename Screen>
    Screen& open(int width = 1000) {
        // A test that never signs in gets a merchant. A scope that exists is kept, so several
        // screens can share one sign-in and its cached data.
        if (!scope) signIn(UserRole::merchant);
        screen = std::make_unique<Screen>();
        screen->resize(width, 900);
        screen->show();
        // The member is held as a plain QWidget; the cast is sound because the object was made as
        // a Screen just above. The reference lasts until the next open, signIn or TearDown.
        return static_cast<Screen&>(*screen);
    }
    // The screen in each of the gallery's looks, saved under `name`_<look>.
    template <typename Screen>
    void saveGallery(const QString& name, const std::function<bool(Screen&)>& ready) {
        for (const GalleryLook& look : galleryLooks) {
            SCOPED_TRACE(look.name);
            // Theme and language are in force before the screen is built, so it is made in the
            // look it is saved in.
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            Screen& shown = open<Screen>();
            // On a timeout ASSERT leaves this function only: the remaining looks are skipped,
            // while the calling test carries on.
            ASSERT_TRUE(waitUntil([&] { return ready(shown); }));
            EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(name + u"_"_s + QString::fromLatin1(look.name))));
            // Destroys the screen while its language still holds; the next look starts from a new
            // one.
            screen.reset();
        }
        // Themes apply to the whole application, so the light one is put back for the tests that
        // follow.
        applyThemeToApplication(AppTheme::lightTheme());
    }
};

}  // namespace tarvo
