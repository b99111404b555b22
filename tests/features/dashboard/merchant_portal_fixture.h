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
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <memory>

namespace tarvo {

// The merchant's pages over a fake backend, in English, signed in as the merchant "Nour", with a router
// whose pages are empty, so a test sees where a page leads. Each test has containers of its own.
class MerchantPortalScreenTest : public ShipmentBackendTest {
protected:
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{
        .routes = blankRoutes({"/", "/shipments", "/shipments/:id", "/wallet", "/create-shipment", "/bulk-upload",
                               "/merchant/returns", "/merchant/returns/:id", "/merchant/ecommerce"})});
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        ScopedLanguage::set(u"en"_s);
        signInAs(u"Nour"_s);
    }
    void TearDown() override {
        window.reset();
        scope.reset();
        ScopedLanguage::set(u"ar"_s);
        ShipmentBackendTest::TearDown();
    }

    // Fresh containers for a merchant of that name.
    void signInAs(const QString& fullName) {
        window.reset();
        scope.reset();
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            routerProvider.overrideWithValue(router),
            userProfileProvider.overrideWithValue(
                UserProfile{u"m1"_s, fullName, UserRole::merchant, u"co1"_s, 0, std::nullopt})});
        router->go(u"/"_s);
    }

    // The screen in a window of its own at that size.
    template <typename S>
    S* open(S* screen, QSize size = QSize(1000, 1600)) {
        window = std::make_unique<QWidget>();
        screen->setParent(window.get());
        window->resize(size);
        screen->resize(size);
        window->show();
        screen->show();
        return screen;
    }

    QString lastSnack() const {
        const QList<SnackbarToast*> toasts = window->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    qsizetype reads(const QString& path) const { return backend.requestsTo("GET", path).size(); }

    // Every look of the gallery in turn, the screen made anew by `make` for each.
    template <typename Make, typename Ready>
    void galleryOf(const QString& name, Make make, Ready ready) {
        for (const GalleryLook& look : galleryLooks) {
            SCOPED_TRACE(look.name);
            applyThemeToApplication(look.theme());
            ScopedLanguage::set(QString::fromLatin1(look.language));
            signInAs(u"Nour"_s);
            QWidget* screen = make();
            ASSERT_TRUE(waitUntil([&] { return ready(screen); }));
            EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
            EXPECT_TRUE(grabToPng(screen, galleryImagePath(name + QString::fromLatin1(look.name))));
        }
        applyThemeToApplication(AppTheme::lightTheme());
        ScopedLanguage::set(u"en"_s);
    }
};

}  // namespace tarvo
