#pragma once

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/clamped_text.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtWidgets/QWidget>
#include <memory>

namespace tarvo {

// The seller's dialogs over a shown window, in English, against the fake backend; the company has no
// label configuration.
class SellerDialogTest : public ShipmentBackendTest {
protected:
    ScopedLanguage english{u"en"_s};
    ScopedFakePlatform platform;
    FakeRoute& carriers = backend.on("GET", u"/api/v1/seller/carriers"_s);
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        scope = std::make_unique<ProviderScope>(
            std::vector<ProviderOverride>{awbConfigProvider.overrideWithValue(std::optional<AwbConfig>())});
        window = std::make_unique<QWidget>();
        window->resize(1000, 800);
        window->show();
    }
    void TearDown() override {
        window.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }

    ProviderContainer& container() { return scope->container(); }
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
