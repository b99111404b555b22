#pragma once

#include "core/localization/app_locale_registry.h"
#include "core/router/router_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/language_change.h"
#include "support/blank_routes.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QApplication>

#include <memory>
#include <optional>

namespace tarvo {

// 10:00 local time on 2 March 2026, the customer-service pages' present moment.
inline QDateTime customerServiceNow() { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); }

// A customer-service view over the fake backend, for a signed-in customer-service user, with a router
// whose pages are empty so a test sees where the view leads. Arabic unless a test switches.
class CustomerServiceViewTest : public ShipmentBackendTest {
protected:
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(
        RouterConfig{.routes = blankRoutes({"/", "/shipments/:id", "/admin/complaints"})});
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> view;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        AppLocaleRegistry::update(u"ar"_s);
        signIn(UserProfile{u"u1"_s, u"N"_s, UserRole::customerService, u"co1"_s, 0, std::nullopt});
    }
    void TearDown() override {
        view.reset();
        scope.reset();
        applyLanguageChange(Qt::RightToLeft);
        ShipmentBackendTest::TearDown();
    }

    // A fresh scope for the profile (none: signed out).
    ProviderContainer& signIn(std::optional<UserProfile> profile) {
        view.reset();
        scope.reset();
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(std::move(profile)), routerProvider.overrideWithValue(router)});
        return scope->container();
    }

    template <typename V, typename... Args>
    V* open(Args&&... args) {
        auto* made = new V(std::forward<Args>(args)...);
        view.reset(made);
        view->resize(1100, 900);
        view->show();
        return made;
    }

    QString lastSnack() const {
        if (!view) return {};
        const QList<SnackbarToast*> toasts = view->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    qsizetype reads(const QString& path) const { return backend.requestsTo("GET", path).size(); }
    // Whether a widget of that key is shown in the view now.
    bool shows(const QString& key) const {
        QWidget* found = view->findChild<QWidget*>(key);
        return found && found->isVisibleTo(view.get());
    }
};

}  // namespace tarvo
