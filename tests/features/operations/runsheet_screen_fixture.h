/*
 * Gives runsheet screen tests a signed-in user, a window and a provider scope whose answers come
 * from the fixture's own fields. A test adjusts the fields, calls openScope() and then place()
 * with its screen. Role, directory and extraOverrides are copied when the scope opens, so later
 * changes need another openScope(). The decisions, couriers, ready shipments, courier directory
 * and look-ups are read at each provider run instead. Results are checked through the router's
 * location, writes(), bodyOf() and lastSnack().
 */
#pragma once

#include "core/router/router_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/operations/presentation/providers/runsheet_pick_providers.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"
#include "support/dialog_helpers.h"
#include "support/gate.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/view_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QComboBox>

#include <map>
#include <memory>

namespace tarvo {

// A branch of the directory.
inline BranchDirectoryEntry directoryEntry(qint64 id, const QString& name, bool active = true) {
    BranchDirectoryEntry entry;
    entry.hub.id = id;
    entry.hub.name = name;
    entry.hub.city = u"Cairo"_s;
    entry.isActive = active;
    return entry;
}

// A courier of a branch who may take runsheets: primary, or a temporary helper.
inline BranchCourierItem branchCourier(const QString& profileId, const QString& name, bool helper = false,
                                       std::optional<QString> phone = std::nullopt) {
    BranchCourierItem courier;
    // Differs from the profile id ("m-c1" for "c1"), so code that mixes up the two ids finds
    // nothing.
    courier.id = u"m-"_s + profileId;
    courier.profileId = profileId;
    courier.fullName = name;
    courier.phone = std::move(phone);
    courier.isPrimary = !helper;
    courier.assignmentFunction = helper ? BranchAssignmentFunction::helper : BranchAssignmentFunction::operator_;
    // Already started, whatever the day on which the test runs.
    courier.startedAt = QDateTime::currentDateTime().addDays(-1);
    return courier;
}

// The default extra is replaced as a whole: a test that passes its own JSON must repeat the status
// and current_hub_id if it needs them.
inline Shipment readyShipment(const QString& id, const char* extra = R"({"status":"in_warehouse","current_hub_id":4})") {
    return Shipment::fromJson(shipmentRow(id, extra));
}

// The shipment look-ups of the scans: the shipments a code finds, every code asked for in order, and a
// gate that holds every answer back while it is closed.
struct FakeTrackingLookup {
    std::map<QString, Shipment> shipments;
    QStringList asked;
    // Null means that answers are not held back. The gate must stay alive while an answer waits on
    // it.
    std::unique_ptr<test::Gate> hold;
    QSet<QString> failing;

    // The returned function points back to this object, which must therefore stay in place for as
    // long as a scope holds the function.
    ShipmentTrackingLookup function() {
        return [this](QString code) { return answer(std::move(code)); };
    }
    // The code is taken by value because the coroutine may still be waiting after the caller's
    // string is gone.
    QCoro::Task<std::optional<Shipment>> answer(QString code) {
        // Recorded before the gate, so a test can see that a code was asked for while its answer
        // is held. What the answer will be is decided only after the gate, so it can still be
        // changed in the meantime.
        asked << code;
        if (hold) co_await *hold;
        if (failing.contains(code)) throw std::runtime_error("lookup down");
        const auto found = shipments.find(code);
        // An unknown code gives an empty result rather than an error; errors come from the codes
        // in failing.
        std::optional<Shipment> copy;
        if (found != shipments.end()) copy = found->second;
        co_return copy;
    }
};

// The runsheet screens over a shown window, the fake backend and fake plug-ins, a signed-in user of
// `role`, the branch directory and branch decisions and couriers of the test's own, and a router of
// blank pages whose locations show where a screen sent the user.
class RunsheetScreenTest : public ShipmentBackendTest {
protected:
    UserRole role = UserRole::admin;
    // Branch 4 is also the one that SetUp() authorizes and gives a courier, and the default hub of
    // readyShipment().
    QList<BranchDirectoryEntry> directory{directoryEntry(4, u"Nasr City"_s)};
    std::map<qint64, BranchAccessDecision> decisions;
    std::map<qint64, QList<BranchCourierItem>> couriers;
    std::map<qint64, QList<Shipment>> ready;
    QList<CourierProfileSummary> courierDirectory;
    bool directoryFails = false;
    FakeTrackingLookup lookup;
    // The return scans' feedback as given: the event, " muted" when the sound is off.
    QStringList feedback;
    // Further overrides of a test's own.
    std::vector<ProviderOverride> extraOverrides;
    ScopedFakePlatform platform;
    std::shared_ptr<AppRouter> router;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        decisions[4] = authorized(4);
        couriers[4] = {branchCourier(u"c1"_s, u"Hany"_s, false, u"0100"_s)};
    }
    void TearDown() override {
        // The scope holds the router and its screens talk to the backend, so both window and scope
        // end before the router is dropped and the base fixture is torn down.
        close();
        router.reset();
        ShipmentBackendTest::TearDown();
    }

    static BranchAccessDecision authorized(qint64 hub) {
        BranchAccessDecision decision;
        decision.status = BranchAccessStatus::authorized;
        decision.hub = Hub{.id = hub, .name = u"Branch"_s, .city = u"Cairo"_s};
        return decision;
    }

    // The window and then its scope end; blocks a screen replaced are deleted first.
    void close() {
        // Screens may still use the scope while they are destroyed, so the window goes first.
        // deleteLater() only posts an event, so those events are delivered by hand before the
        // scope ends.
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scope.reset();
    }

    // A fresh scope and window for what the test set up.
    void openScope() {
        // Ends any earlier scope, so a test may call this again after changing its fields.
        close();
        router = std::make_shared<AppRouter>(RouterConfig{
            .routes = blankRoutes({"/warehouse", "/warehouse/runsheets/create", "/warehouse/runsheets/:id",
                                   "/warehouse/courier-returns", "/admin/dispatch"})});
        UserProfile profile{u"u1"_s, u"Staff"_s, role, u"co1"_s};
        std::vector<ProviderOverride> overrides{
            userProfileProvider.overrideWithValue(std::optional(profile)),
            branchDirectoryEntriesProvider.overrideWithValue(directory),
            branchAccessDecisionProvider.overrideWith(
                [this](Ref&, const std::optional<qint64>& hub) -> QCoro::Task<BranchAccessDecision> {
                    // No hub, or a hub without an entry, gets a default-constructed decision
                    // instead of a failure.
                    const auto found = hub ? decisions.find(*hub) : decisions.end();
                    BranchAccessDecision copy = found == decisions.end() ? BranchAccessDecision{} : found->second;
                    co_return copy;
                }),
            branchCouriersListProvider.overrideWith(
                [this](Ref&, const qint64& hub) -> QCoro::Task<QList<BranchCourierItem>> {
                    // operator[] adds an empty list for an unknown hub, so a branch the test did
                    // not set up simply has no couriers.
                    QList<BranchCourierItem> copy = couriers[hub];
                    co_return copy;
                }),
            runsheetReadyShipmentsProvider.overrideWith(
                [this](Ref&, const qint64& hub) -> QCoro::Task<QList<Shipment>> {
                    QList<Shipment> copy = ready[hub];
                    co_return copy;
                }),
            shipmentTrackingLookupProvider.overrideWithValue(lookup.function()),
            courierDirectoryProvider.overrideWith(
                [this](Ref&) -> QCoro::Task<QList<CourierProfileSummary>> {
                // Checked at each run, so a test can clear the flag and have a retry succeed. The
                // exception reaches whoever awaits the task.
                if (directoryFails) throw std::runtime_error("directory down");
                QList<CourierProfileSummary> copy = courierDirectory;
                co_return copy;
            }),
            routerProvider.overrideWithValue(router),
            returnScanFeedbackProvider.overrideWithValue([this](QString event, bool sound) -> QCoro::Task<> {
                feedback << event + (sound ? u""_s : u" muted"_s);
                co_return;
            }),
        };
        // Copied, not moved, so that a second openScope() applies them again.
        overrides.insert(overrides.end(), extraOverrides.begin(), extraOverrides.end());
        scope = std::make_unique<ProviderScope>(std::move(overrides));
        window = std::make_unique<QWidget>();
        window->resize(1200, 860);
        window->show();
    }

    // The page shown in the window, filling it.
    template <typename Screen>
    Screen* place(Screen* screen) {
        // Qt hides a widget when its parent is set, so show() has to come afterwards. The window
        // now owns the screen and close() deletes it.
        screen->setParent(window.get());
        screen->resize(window->size());
        screen->show();
        return screen;
    }

    AppDialog* dialog() { return waitForOpenDialog(*window); }

    QString lastSnack() const {
        const QList<SnackbarToast*> toasts = window->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }

    // The requests that change something, as "METHOD path", in order.
    QStringList writes() const {
        QStringList sent;
        for (const RecordedRequest& request : backend.requests())
            if (request.method != "GET") sent << QString::fromLatin1(request.method) + u' ' + request.path;
        return sent;
    }
    // Takes the latest POST to the path. Without one it returns a null value, so a comparison
    // fails in the test instead of last() being called on an empty list.
    Json bodyOf(const QString& path) const {
        const QList<RecordedRequest> sent = backend.requestsTo("POST", path);
        return sent.isEmpty() ? Json() : jsonOf(sent.last().body);
    }

    static void pick(QComboBox* box, const QVariant& value) {
        // findData() returns -1 for a value that is not offered, and the check stops before the
        // signal is sent. activated is emitted by hand because setCurrentIndex() does not emit it.
        box->setCurrentIndex(box->findData(value));
        ASSERT_GE(box->currentIndex(), 0) << value.toString().toStdString();
        emit box->activated(box->currentIndex());
    }
    static QStringList itemTexts(QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }
};

}  // namespace tarvo
