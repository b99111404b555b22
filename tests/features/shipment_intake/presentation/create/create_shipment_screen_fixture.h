/*
 * Builds the create-shipment form over a fake backend and gives tests the means to drive it and
 * read it. A test scripts the backend's answers and sets the plain fields first, because open()
 * reads them while it builds the scope, the window and the screen. From then on the test types and
 * picks through widget keys, ends the debounced waits by hand, and reads the outcome from the
 * quote's status page, the last toast and the recorded requests.
 */
#pragma once

#include "core/router/router_provider.h"
#include "core/services/preference_store.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_intake/presentation/create/create_shipment_screen.h"
#include "features/shipment_intake/presentation/create/create_shipment_submit_panel.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/json_assertions.h"
#include "support/manual_wait.h"
#include "support/scoped_fake_platform.h"
#include "support/view_helpers.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStackedWidget>

#include <memory>

namespace tarvo {

inline Zone createTestZone(qint64 id, const QString& name, bool active = true) {
    Zone zone;
    zone.id = id;
    zone.name = name;
    zone.isActive = active;
    return zone;
}

// What the backend answers a created shipment with.
inline std::string createdAnswer() { return Json{{"data", shipmentRow(u"s9"_s)}}.dump(); }

// The create form of `userId` in `role`, over the fake backend and a preference store of its own, with
// `zones` (two active and an inactive one unless a test sets others) and two merchants; every debounced
// wait ends when the test says so.
class CreateShipmentScreenTest : public ShipmentBackendTest {
protected:
    // Goes into both the auth user and the profile; when a merchant is signed in, the tests expect
    // it back as merchant_id.
    QString userId = u"u1"_s;
    UserRole role = UserRole::merchant;
    int width = 1200;
    QList<Json> merchants{Json{{"id", "m1"}, {"store_name", "Shop"}}, Json{{"id", "m2"}, {"full_name", "Sara"}}};
    std::shared_ptr<AppRouter> router;  // none unless a test routes
    QList<Zone> zones{createTestZone(4, u"Nasr City"_s), createTestZone(5, u"Giza"_s),
                      createTestZone(9, u"Old Zone"_s, false)};
    ScopedFakePlatform platform;
    QTemporaryDir dir;
    // Has to be declared after dir, since its initializer asks dir for a path; it is also
    // destroyed before dir, so the store is gone when the directory is removed.
    PreferenceStore prefs{dir.filePath(u"prefs.sqlite"_s), std::chrono::milliseconds(0)};
    ManualWait pricingWait;
    ManualWait draftWait;
    ManualWait lookupWait;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;
    // Owned by window as its child, so the pointer dangles once window is reset until open() sets
    // it again.
    CreateShipmentScreen* screen = nullptr;

    void TearDown() override {
        window.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }

    void open() {
        // A test may call open() several times. The old window goes before the scope it was built
        // under, while prefs is the same store for every form the test opens.
        window.reset();
        scope.reset();
        AuthUser user;
        user.id = userId;
        const UserProfile profile{userId, u"Staff"_s, role, u"co1"_s};
        // The overrides take the fields' values at this moment: changing role, router, zones or
        // merchants later has no effect until the next open().
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            currentUserProvider.overrideWithValue(std::optional(user)),
            userProfileProvider.overrideWithValue(std::optional(profile)),
            routerProvider.overrideWithValue(router),
            zonesProvider.overrideWithValue(zones),
            merchantDirectoryProvider.overrideWithValue(merchants)});
        window = std::make_unique<QWidget>();
        window->resize(width, 1600);
        screen = new CreateShipmentScreen(
            prefs, CreateShipmentWaits{pricingWait.make(), draftWait.make(), lookupWait.make()}, window.get());
        screen->resize(width, 1600);
        window->show();
    }

    template <typename T = QWidget>
    T* find(const char* key) const {
        return findByKey<T>(screen, QString::fromLatin1(key));
    }
    // The index of the page on show is cast straight to QuoteCase, so the stacked pages must stay
    // in the order of that enum.
    QuoteCase quoteCase() const { return QuoteCase(find<QStackedWidget>("create-quote-status")->currentIndex()); }
    static void pick(QComboBox* box, const QVariant& value) {
        // Qt emits activated only for a user's choice, so it is emitted by hand after the index is
        // set. A value missing from the box gives index -1, and the assertion then leaves this
        // helper before the signal, though the calling test runs on.
        box->setCurrentIndex(box->findData(value));
        ASSERT_GE(box->currentIndex(), 0) << value.toString().toStdString();
        emit box->activated(box->currentIndex());
    }
    void fillValidShipment() {
        typeText(find("create-name"), u"Mona Ali"_s);
        typeText(find("create-phone"), u"+20 100 123 4567"_s);
        typeText(find("create-city"), u"Nasr City"_s);
        typeText(find("create-address"), u"12 Nile Street"_s);
        typeText(find("create-cod"), u"250"_s);
    }
    // The zone chosen and its quote answered.
    void priceInZone(qint64 zoneId) {
        // Picking starts the pause, elapse() ends it, and the wait lets the answer arrive. The
        // test must have scripted a good quote beforehand, or the status does not reach priced.
        pick(find<QComboBox>("create-zone"), zoneId);
        pricingWait.elapse();
        ASSERT_TRUE(waitUntil([&] { return quoteCase() == QuoteCase::priced; }));
    }
    QString snack() const {
        const QList<SnackbarToast*> toasts = window->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    QList<RecordedRequest> quotes() const { return backend.requestsTo("GET", u"/api/v1/pricing/quote"_s); }
    QList<RecordedRequest> creates() const { return backend.requestsTo("POST", u"/api/v1/shipments"_s); }
};

}  // namespace tarvo
