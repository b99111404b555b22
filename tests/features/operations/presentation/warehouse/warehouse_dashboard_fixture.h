/*
 * Sets up what the warehouse dashboard tests share: builders for a shipment and a branch, and a
 * fixture that shows the screen with its data under the test's control. A test fills the figures,
 * lists and clock, queues replies on the scan route, then calls open(). The overridden providers
 * copy the fixture's fields whenever they are read, so a later change shows at the next read,
 * whereas scans go through the fake backend and are recorded there.
 */
#pragma once

#include "core/providers/refresh_counters.h"
#include "core/router/router_provider.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "features/operations/presentation/providers/warehouse_intake_provider.h"
#include "features/operations/presentation/warehouse/warehouse_dashboard_screen.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtWidgets/QApplication>
#include <memory>

namespace tarvo {

// A shipment waiting for intake, as the pick list reads it.
inline Shipment intakeShipment(int n, const char* extra = "{}") {
    Json row = shipmentRow(u"s%1"_s.arg(n), extra);
    // The number and the name written here win over the extras, while a status in the extras is
    // kept.
    row["tracking_number"] = "TRV-" + std::to_string(n);
    row["customer_name"] = "Mona " + std::to_string(n);
    if (!row.contains("status")) row["status"] = "created";
    return Shipment::fromJson(row);
}

inline BranchDirectoryEntry activeBranch(qint64 id, const QString& name) {
    BranchDirectoryEntry entry;
    entry.hub.id = id;
    entry.hub.name = name;
    return entry;
}

// The warehouse dashboard over a fake backend, with the day's figures, the branches and the shipments
// awaiting intake given by the test, and a router whose pages are empty so a test sees where it leads.
class WarehouseDashboardTest : public ShipmentBackendTest {
protected:
    OperationsToday today;
    QList<BranchDirectoryEntry> branches{activeBranch(1, u"Nasr City"_s)};
    QList<Shipment> awaiting;
    int intakeReads = 0;
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(RouterConfig{
        .routes = blankRoutes({"/", "/shipments", "/shipments/:id", "/admin/dispatch", "/admin/returns", "/warehouse/hubs",
                               "/warehouse/couriers", "/warehouse/settlement", "/warehouse/courier-returns",
                               "/admin/complaints"})});
    std::unique_ptr<ProviderScope> scope;
    FakeRoute& scans = backend.on("POST", "/api/v1/shipments/scan-by-code");
    FakeRoute& pages = backend.on("GET", "/api/v1/shipments");
    std::unique_ptr<WarehouseDashboardScreen> screen;
    QDateTime clock = QDateTime(QDate(2024, 3, 1), QTime(9, 30));

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            routerProvider.overrideWithValue(router),
            operationsTodayProvider.overrideWith([this](Ref&) -> QCoro::Task<OperationsToday> { co_return OperationsToday(today); }),
            branchDirectoryEntriesProvider.overrideWith(
                [this](Ref&) -> QCoro::Task<QList<BranchDirectoryEntry>> { co_return QList<BranchDirectoryEntry>(branches); }),
            awaitingIntakeShipmentsProvider.overrideWith([this](Ref&) -> QCoro::Task<QList<Shipment>> {
                // Counted so that a test can tell that the pick list was read again.
                ++intakeReads;
                co_return QList<Shipment>(awaiting);  // a copy: co_return would move the member out
            })});
    }
    void TearDown() override {
        // The screen goes first, as it works with the scope, and the scope goes before the backend
        // of the base class is torn down.
        screen.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }

    void open(WarehouseDashboardArguments arguments = {}) {
        // The camera factory is empty, and the clock is read again at every call, so a test can
        // move the time after opening. The new screen is built before the old one is deleted; a
        // test that opens several resets the pointer in between.
        screen = std::make_unique<WarehouseDashboardScreen>(arguments, MerchantIntakeTab::CameraFactory(),
                                                            [this] { return clock; });
        screen->resize(1100, 1400);
        screen->show();
    }
    int todayCount() { return scope->container().read(todayRefreshProvider); }
    QString lastSnack() const {
        // Searched from the screen's window, as a toast need not be a child of the screen itself.
        // With no toast the result is an empty text.
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    QList<RecordedRequest> scanRequests() const {
        return backend.requestsTo("POST", u"/api/v1/shipments/scan-by-code"_s);
    }
};

}  // namespace tarvo
