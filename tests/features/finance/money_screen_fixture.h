#pragma once

#include "core/localization/app_locale_registry.h"
#include "core/router/router_provider.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/language_change.h"
#include "support/blank_routes.h"
#include "support/wait_until.h"

#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <memory>
#include <optional>
#include <vector>

namespace tarvo {

inline std::optional<UserProfile> moneyProfile(UserRole role, const QString& id = u"u1"_s) {
    return UserProfile{id, u"N"_s, role, u"co1"_s, 0, std::nullopt};
}

// A money screen over the fake backend for a signed-in user of one role, with a router whose pages are
// empty so a test sees where the screen leads. English unless a test switches.
class MoneyScreenTest : public ShipmentBackendTest {
protected:
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{
        .routes = blankRoutes({"/", "/finance/settlements/:id", "/finance/transactions", "/finance/custody",
                               "/finance/invoices", "/finance/invoices/:id", "/merchant/invoices",
                               "/merchant/invoices/:id", "/shipments/:id", "/wallet", "/shipments",
                               "/finance/settlements", "/warehouse/runsheets/:id", "/warehouse/settlement"})});
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> screen;

    void TearDown() override {
        screen.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }

    // A fresh scope for the role (none: signed out) with the extra overrides.
    ProviderContainer& signIn(std::optional<UserProfile> profile, std::vector<ProviderOverride> more = {}) {
        screen.reset();
        scope.reset();
        more.push_back(userProfileProvider.overrideWithValue(std::move(profile)));
        more.push_back(routerProvider.overrideWithValue(router));
        scope = std::make_unique<ProviderScope>(std::move(more));
        return scope->container();
    }

    template <typename S, typename... Args>
    S* open(Args&&... args) {
        auto* made = new S(std::forward<Args>(args)...);
        screen.reset(made);
        screen->resize(1100, 900);
        screen->show();
        return made;
    }

    void showEnglish(bool english) {
        AppLocaleRegistry::update(english ? u"en"_s : u"ar"_s);
        applyLanguageChange(english ? Qt::LeftToRight : Qt::RightToLeft);
    }

    // F5 as the user presses it, with the focus inside the screen so its shortcuts are in context.
    void pressRefreshKey() {
        screen->activateWindow();
        if (!screen->isAncestorOf(QApplication::focusWidget())) screen->setFocus();
        QTest::keySequence(screen.get(), QKeySequence::Refresh);
    }

    QString lastSnack() const {
        if (!screen) return {};
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    qsizetype reads(const QString& path) const { return backend.requestsTo("GET", path).size(); }
};

}  // namespace tarvo
