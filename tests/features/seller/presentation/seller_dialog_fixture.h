#pragma once

#include "core/providers/app_timing_providers.h"
#include "core/router/router_provider.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/clamped_text.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "support/blank_routes.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>
#include <memory>

namespace tarvo {

// The seller's dialogs and pages over a shown window, in English, against the fake backend; the company
// has no label configuration, the clock stands at 10:30 on 17 December 2026 and the router knows the
// pages the seller pages send the user to.
class SellerDialogTest : public ShipmentBackendTest {
protected:
    ScopedLanguage english{u"en"_s};
    ScopedFakePlatform platform;
    FakeRoute& carriers = backend.on("GET", u"/api/v1/seller/carriers"_s);
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;
    QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(10, 30));
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{
        .routes = blankRoutes({"/dashboard", "/carriers", "/carriers/handover", "/carriers/statement",
                               "/carriers/returns", "/create-shipment"})});

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            awbConfigProvider.overrideWithValue(std::optional<AwbConfig>()),
            routerProvider.overrideWithValue(router), clockProvider.overrideWithValue([this] { return now; })});
        window = std::make_unique<QWidget>();
        window->resize(1000, 800);
        window->show();
    }
    void TearDown() override {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scope.reset();
        ShipmentBackendTest::TearDown();
    }

    ProviderContainer& container() { return scope->container(); }
    // A page filling a new window of that size, in place of what the window held.
    template <typename W>
    W* showPage(W* page, QSize size = QSize(1000, 800)) {
        window = std::make_unique<QWidget>();
        Column{page}.attachTo(window.get());
        window->resize(size);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return page;
    }
    QString location() const { return router->currentLocation(); }
    // Clicks the widget of that key inside `root` once it is shown (parts drawn anew show on the next turn).
    void clickShown(QWidget* root, const QString& key) {
        QWidget* found = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            found = root->findChild<QWidget*>(key);
            return found && found->isVisible();
        })) << key.toStdString();
        if (found && found->isVisible()) click(found);
    }
    AppDialog* dialog() { return waitForOpenDialog(*window); }
    static QString titleOf(AppDialog* dialog) {
        return findByKey<ClampedText>(dialog, u"app_dialog_title"_s)->text();
    }
    // The shown dialog of that title, waiting for it; null when none opens.
    AppDialog* dialogTitled(const QString& title) {
        AppDialog* found = nullptr;
        waitUntil([&] {
            for (AppDialog* open : window->findChildren<AppDialog*>())
                if (open->isVisible() && titleOf(open) == title) found = open;
            return found != nullptr;
        });
        return found;
    }
    QString windowSnack() const {
        const QList<SnackbarToast*> toasts = window->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    // The seller report watched as a seller screen watches it, once its first read has landed; each
    // later read of it is one more hit on `carriers`.
    [[nodiscard]] ProviderSubscription watchedReport() {
        ProviderSubscription watching = container().watch(sellerReportProvider, [](const auto&) {});
        EXPECT_TRUE(waitUntil([&] { return !reportState().isLoading(); }));
        return watching;
    }
    const AsyncValue<SellerCarriersReport>& reportState() { return container().read(sellerReportProvider); }
    Json lastBodyTo(const char* method, const QString& path) const {
        const QList<RecordedRequest> sent = backend.requestsTo(method, path);
        return sent.isEmpty() ? Json() : jsonOf(sent.last().body);
    }
};

}  // namespace tarvo
