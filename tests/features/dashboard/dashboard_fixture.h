#pragma once

#include "core/localization/business_terms.h"
#include "core/providers/preference_store_provider.h"
#include "core/router/router_provider.h"
#include "core/services/preference_store.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "support/blank_routes.h"
#include "support/wait_until.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>

#include <QtCore/QDateTime>
#include <algorithm>
#include <memory>
#include <optional>

namespace tarvo {

inline std::optional<UserProfile> dashboardProfile(UserRole role, QString fullName = u"Nour Hassan"_s) {
    UserProfile profile;
    profile.id = u"u1"_s;
    profile.fullName = std::move(fullName);
    profile.role = role;
    profile.companyId = u"co1"_s;
    profile.walletBalance = 1250.5;
    return profile;
}

// The dashboards' world: the test's backend, user "u1" signed in with the given profile (none: signed
// out), a clock stopped at 10:30 on 31 March 2025, courier wording.
class DashboardTest : public ShipmentBackendTest {
protected:
    QDateTime now = QDateTime(QDate(2025, 3, 31), QTime(10, 30));
    QTemporaryDir preferencesDir;
    std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>(preferencesDir.filePath(u"prefs.sqlite"_s));
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({
        "/dashboard", "/admin/dispatch", "/shipments", "/warehouse", "/warehouse/couriers", "/warehouse/settlement",
        "/warehouse/courier-returns", "/admin/customer-service-center", "/finance/custody", "/finance/settlements",
        "/zones", "/admin/awb-settings", "/admin/users", "/create-shipment", "/bulk-upload", "/admin/whatsapp-settings",
        "/carriers", "/admin/audit-security", "/admin/operations-flow", "/feedback/new", "/labs", "/platform/companies"})});
    std::unique_ptr<QWidget> host;

    ProviderScope& scope(std::optional<UserProfile> profile, std::vector<ProviderOverride> more = {}) {
        dropViews();
        scope_.reset();
        std::optional<AuthUser> user;
        if (profile) user = AuthUser{.id = profile->id};
        more.push_back(currentUserProvider.overrideWithValue(user));
        // A test may build the profile its own way (one that fails).
        const bool ownProfile = std::any_of(more.begin(), more.end(), [](const ProviderOverride& given) {
            return given.key() == userProfileProvider.key();
        });
        if (!ownProfile) more.push_back(userProfileProvider.overrideWithValue(std::move(profile)));
        more.push_back(dashboardClockProvider.overrideWithValue([this] { return now; }));
        more.push_back(preferenceStoreProvider.overrideWithValue(store.get()));
        more.push_back(routerProvider.overrideWithValue(router));
        scope_ = std::make_unique<ProviderScope>(std::move(more));
        return *scope_;
    }
    ProviderContainer& container() { return scope_->container(); }
    qsizetype requestsTo(const char* path) const {
        return backend.requestsTo("GET", QString::fromLatin1(path)).size();
    }

    // Shows the widget in a window of its own at that size, inside a layout as on a page.
    template <typename W>
    W* showInHost(W* widget, QSize size = QSize(1000, 800)) {
        host = std::make_unique<QWidget>();
        Column{widget, Stretch{}}.attachTo(host.get());
        host->resize(size);
        host->show();
        return widget;
    }
    // A whole page in a window of that size, filling it.
    template <typename W>
    W* showPage(W* page, QSize size = QSize(1280, 900)) {
        host = std::make_unique<QWidget>();
        Column{page}.attachTo(host.get());
        host->resize(size);
        host->show();
        return page;
    }
    // Until the widget with that key is shown (parts added to a shown page show on the next turn).
    bool shows(const char* key) {
        return waitUntil([&] {
            auto* found = host ? host->findChild<QWidget*>(QString::fromLatin1(key)) : nullptr;
            return found && found->isVisible();
        });
    }
    // Navigates to the dashboard first, so that an opened page can be gone back from.
    void startOnDashboard() {
        router->go(u"/dashboard"_s);
        waitUntil([&] { return router->currentLocation() == u"/dashboard"_s; });
    }

    // The views go before their scope, parts already replaced (waiting to be deleted) included.
    void dropViews() {
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void TearDown() override {
        dropViews();
        scope_.reset();
        BusinessTerms::setSeller(false);
        ShipmentBackendTest::TearDown();
    }

private:
    std::unique_ptr<ProviderScope> scope_;
};

}  // namespace tarvo
