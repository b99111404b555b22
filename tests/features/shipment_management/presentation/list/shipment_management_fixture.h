#pragma once

#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_management/presentation/list/shipment_management_screen.h"
#include "features/shipment_management/presentation/list/shipments_surface.h"
#include "framework/state/root_container.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QCoreApplication>
#include <memory>

namespace tarvo {

// A page answer of `rows` shipments named after `name` ("p1-0", "p1-1", ...), each collecting 100.
inline FakeReply shipmentPageReply(const QString& name, int rows, int total, bool hasMore = false) {
    Json data = Json::array();
    for (int row = 0; row < rows; ++row)
        data.push_back(shipmentRow(u"%1-%2"_s.arg(name).arg(row), R"({"amount_to_collect": 100})"));
    const Json answer{{"data", data}, {"meta", {{"total", total}, {"has_more", hasMore}}}};
    return FakeReply(200, QByteArray::fromStdString(answer.dump()));
}

// The management screen of a signed-in user of one role over the fake backend; the table's search delay is
// short enough for a test.
class ShipmentManagementTest : public ShipmentBackendTest {
protected:
    FakeRoute& pages = backend.on("GET", "/api/v1/shipments");
    FakeRoute& summaries = backend.on("GET", "/api/v1/shipments/summary");
    std::unique_ptr<ProviderScope> scope_;
    std::unique_ptr<ShipmentManagementScreen> screen_;

    void TearDown() override {
        screen_.reset();
        scope_.reset();
        ShipmentBackendTest::TearDown();
    }

    // Opens the screen at that width once its first page has shown.
    ShipmentManagementScreen& open(UserRole role, int width = 1300, std::optional<ShipmentQuery> query = std::nullopt) {
        signIn(role);
        showScreen(width, std::move(query));
        EXPECT_TRUE(settled());
        return *screen_;
    }
    // A fresh scope signed in with that role, without a screen yet.
    void signIn(UserRole role) {
        summaries.reply(FakeReply(200, R"({"total": 0})"));
        // A screen opened before goes first, then its scope: scopes end innermost first.
        screen_.reset();
        scope_.reset();
        scope_ = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(
                std::optional<UserProfile>(UserProfile{u"u1"_s, u"N"_s, role, u"co1"_s, 0, std::nullopt})),
            shipmentTableControllerProvider.overrideWith(
                [] { return std::make_unique<ShipmentTableController>(std::chrono::milliseconds(20)); })});
    }
    // A new screen in the scope in force (the table controller outlives the one before), without waiting.
    ShipmentManagementScreen& showScreen(int width = 1300, std::optional<ShipmentQuery> query = std::nullopt) {
        screen_.reset();
        screen_ = std::make_unique<ShipmentManagementScreen>(std::move(query));
        screen_->resize(width, 1600);
        screen_->show();
        return *screen_;
    }
    // The page has loaded and the blocks rebuilt for it are shown and laid out, down to the actions of the
    // rows in view: the surface builds its rows once it has a width, and the page makes room for them a turn
    // or two of the event loop later.
    bool settled() {
        const bool loaded = waitUntil([&] { return !table().isLoading && screen_->surface(); });
        QCoreApplication::processEvents();
        return loaded && waitUntil([&] {
                   const ShipmentsSurface* surface = screen_->surface();
                   const bool built = surface->showsEmpty() || surface->findChild<QWidget*>(u"shipment-card"_s) ||
                                      surface->findChild<QWidget*>(u"shipment-row-actions"_s);
                   return built && surface->height() >= surface->minimumSizeHint().height();
               });
    }
    const ShipmentTableState& table() { return scope_->container().read(shipmentTableControllerProvider); }
    ShipmentTableController& tableController() {
        return scope_->container().read(shipmentTableControllerProvider.notifier());
    }
    QList<RecordedRequest> pageRequests() const { return backend.requestsTo("GET", u"/api/v1/shipments"_s); }
};

}  // namespace tarvo
