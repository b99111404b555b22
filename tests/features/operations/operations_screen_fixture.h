/*
 * Builds the screen tests' surroundings: a signed-in user's provider scope, a router that the
 * scope hands to the page, and the page widget itself. SetUp signs in an operation user, a test
 * scripts the backend and calls open, then reads toasts, the router's location or the requests
 * sent. A test that needs another role calls signIn before open, because signing in destroys the
 * page that is showing.
 */
#pragma once

#include "core/router/router_provider.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"

#include <QtWidgets/QApplication>
#include <memory>

namespace tarvo {

// An operations page over the fake backend for a signed-in operation user, in a provider scope of its
// own (so every list is read afresh) with a router whose pages are empty, so a test sees where the page
// leads. Arabic, as the pages are.
class OperationsScreenTest : public ShipmentBackendTest {
protected:
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{
        .routes = blankRoutes({"/", "/warehouse", "/warehouse/settlement", "/warehouse/courier-returns",
                               "/admin/returns", "/admin/merchant-settlement", "/admin/dispatch", "/admin-accounting",
                               "/shipments", "/admin/awb-settings", "/create-shipment", "/bulk-upload",
                               "/warehouse/runsheets/create", "/admin/runsheet-visual-editor", "/admin/ledger",
                               "/warehouse/couriers", "/admin/whatsapp-settings", "/admin/notifications"})});
    std::unique_ptr<ProviderScope> scope;
    // Declared after the scope, so it is also destroyed before it should TearDown not get to reset
    // both.
    std::unique_ptr<QWidget> screen;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        AppLocaleRegistry::update(u"ar"_s);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        signIn(UserRole::operation);
    }
    // The page goes before the scope, so no widget outlives the providers it was built over.
    void TearDown() override {
        screen.reset();
        scope.reset();
        QApplication::setLayoutDirection(Qt::RightToLeft);
        ShipmentBackendTest::TearDown();
    }

    // Replaces the whole scope, page first; the router is shared by successive scopes and keeps
    // its location.
    ProviderContainer& signIn(UserRole role) {
        screen.reset();
        scope.reset();
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(std::optional<UserProfile>(
                UserProfile{u"u1"_s, u"N"_s, role, u"co1"_s, 0, std::nullopt})),
            routerProvider.overrideWithValue(router)});
        return scope->container();
    }

    // Takes ownership of the new page; the earlier one is deleted only once the new one is
    // constructed.
    template <typename S, typename... Args>
    S* open(Args&&... args) {
        auto* made = new S(std::forward<Args>(args)...);
        screen.reset(made);
        screen->resize(1200, 900);
        screen->show();
        return made;
    }

    // Empty both without a page and without a toast; searches the page's whole window, not only
    // the page.
    QString lastSnack() const {
        if (!screen) return {};
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    qsizetype sent(QByteArrayView method, const QString& path) const { return backend.requestsTo(method, path).size(); }
};

}  // namespace tarvo
