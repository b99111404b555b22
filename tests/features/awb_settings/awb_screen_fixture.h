#pragma once

#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/json_assertions.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QWidget>
#include <memory>

namespace tarvo {

// A design screen's world: the test's backend with the listed configurations, the brand and the print
// log, and a root scope of its own, English unless a test switches.
class AwbScreenTest : public ShipmentBackendTest {
protected:
    void TearDown() override {
        screen_.reset();
        scope_.reset();
        ShipmentBackendTest::TearDown();
    }

    // The listed records, the company brand (or none) and the print log rows every look-up answers with.
    void listConfigs(const Json& records, bool withBrand = true, const Json& logs = Json::array()) {
        backend.on("GET", u"/api/v1/awb-configs"_s).reply(200, jsonBytes(Json{{"data", records}}));
        if (withBrand)
            backend.on("GET", u"/api/v1/branding"_s).reply(200, R"({"data":{"id":"co1","name":"Nile"}})");
        else
            backend.on("GET", u"/api/v1/branding"_s).reply(404, R"({"message":"none"})");
        backend.on("GET", u"/api/v1/awb-print-logs"_s).reply(200, jsonBytes(Json{{"data", logs}}));
    }

    // The screen shown at a desktop size in a fresh scope; the fixture keeps it.
    template <typename Screen>
    Screen* open() {
        screen_.reset();
        scope_.reset();  // scopes end before the next begins
        scope_ = std::make_unique<ProviderScope>();
        auto* screen = new Screen;
        screen_.reset(screen);
        screen->resize(1280, 900);
        screen->show();
        return screen;
    }

    // The message of the snackbar shown last over the screen's window, empty when none is shown.
    QString snackbarMessage() const {
        QString message;
        for (SnackbarToast* toast : screen_->window()->findChildren<SnackbarToast*>())
            if (toast->isVisible()) message = toast->message();
        return message;
    }

    QList<RecordedRequest> posts(const QString& path) const { return backend.requestsTo("POST", path); }

private:
    std::unique_ptr<ProviderScope> scope_;
    std::unique_ptr<QWidget> screen_;
};

}  // namespace tarvo
