/*
 * Gives the store page tests their JSON rows and a signed-in world to open a screen in. The row
 * builders start from a usable record and let the caller override keys, and a wrapper turns rows
 * into a backend answer. The fixture then sets the language, a default reply and a provider scope
 * with a fixed merchant and router before a screen is opened, and takes the screen down before the
 * scope it reads from.
 */
#pragma once

#include "core/router/router_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"
#include "support/gallery.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <memory>
#include <vector>

namespace tarvo {

// Wraps the rows in the data envelope; no rows give an empty list, not a null.
inline QByteArray ecommerceAnswer(std::vector<Json> rows) {
    Json data = Json::array();
    for (Json& row : rows) data.push_back(std::move(row));
    return QByteArray::fromStdString(Json{{"data", std::move(data)}}.dump());
}

// Keys in extra are written last, so they replace the defaults as well as add to them. The same
// holds for the two builders below.
inline Json ecommerceStoreRow(const char* id, const char* provider, const char* name, Json extra = Json::object()) {
    Json row{{"id", id}, {"merchant_id", "m1"}, {"provider", provider}, {"store_name", name},
             {"store_domain", std::string(id) + ".example"}};
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return row;
}

// By default the order can become a shipment, with a phone, an address and no shipment_id. Tests
// spoil one of these to block it.
inline Json ecommerceOrderRow(const char* id, const char* store, Json extra = Json::object()) {
    Json row{{"id", id},
             {"integration_id", store},
             {"provider", "woocommerce"},
             {"external_order_id", id},
             {"external_order_name", std::string("#") + id},
             {"total_amount", 150.5},
             {"customer_name", "Mona"},
             {"customer_phone", "01001234567"},
             {"shipping_address", "12 Nile St"}};
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return row;
}

// Without is_replayable in extra the delivery offers no replay.
inline Json ecommerceDeliveryRow(const QString& id, const char* status, Json extra = Json::object()) {
    Json row{{"delivery_id", id}, {"integration_id", "s1"}, {"status", status}, {"received_at", "2026-03-05T09:07:00Z"}};
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return row;
}

// The store pages of a signed-in merchant against the fake backend, in Arabic unless a test switches.
class EcommerceScreenTest : public ShipmentBackendTest {
protected:
    ScopedFakePlatform platform;
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({"/"})});
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> screen;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        ScopedLanguage::set(u"ar"_s);
        // Endpoints a test leaves unscripted answer with an empty list, so all blocks of a page
        // can finish loading.
        backend.setDefaultReply(FakeReply(200, R"({"data":[]})"));
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(
                std::optional(UserProfile{.id = u"m1"_s, .fullName = u"Mona"_s, .role = UserRole::merchant})),
            routerProvider.overrideWithValue(router)});
    }
    void TearDown() override {
        // The widgets go before the scope, and the scope before the backend, so nothing outlives
        // what it depends on.
        screen.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }
    template <typename Screen>
    Screen& open(int width = 1200) {
        // The returned reference is good until the next open or the teardown, because screen owns
        // the widget.
        screen = std::make_unique<Screen>();
        screen->resize(width, 1400);
        screen->show();
        return static_cast<Screen&>(*screen);
    }
    QString lastSnackbar() const {
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        // An empty text means no toast exists, which lets tests assert silence.
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    int reads(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
};

}  // namespace tarvo
