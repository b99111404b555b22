#pragma once

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/view_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QVariant>
#include <QtWidgets/QComboBox>

#include <memory>

namespace tarvo {

// The zones the edit dialogs of these tests choose from.
inline const FutureProvider<QList<Zone>> dialogTestZones([](Ref&) -> QCoro::Task<QList<Zone>> {
    Zone cairo;
    cairo.id = 4;
    cairo.name = u"Cairo"_s;
    cairo.baseCost = 45;
    co_return QList<Zone>{cairo};
});

// The dialogs over a shown window, the fake backend and fake plug-ins (online), a signed-in user of
// `role` and one merchant in the directory; every timeline read answers empty.
class SingleShipmentDialogTest : public ShipmentBackendTest {
protected:
    UserRole role = UserRole::admin;
    ScopedFakePlatform platform;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        backend.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
        open();
    }
    void TearDown() override {
        close();
        ShipmentBackendTest::TearDown();
    }

    // The window and then its scope end. Blocks a screen replaced are deleted first: they wait for the
    // event loop, still watch the scope and would take the next language change after it ended.
    void close() {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scope.reset();
    }

    // A fresh scope and window for the role in force.
    void open() {
        close();
        UserProfile profile{u"u1"_s, u"Staff"_s, role, u"co1"_s};
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(std::optional(profile)),
            merchantDirectoryProvider.overrideWithValue(
                QList<Json>{Json{{"id", "m1"}, {"store_name", "Shop"}}, Json{{"id", "m2"}, {"full_name", "Sara"}}})});
        window = std::make_unique<QWidget>();
        window->resize(1100, 900);
        window->show();
    }

    AppDialog* dialog() { return waitForOpenDialog(*window); }

    template <typename T = QWidget>
    static T* find(AppDialog* dialog, const char* key) {
        return findByKey<T>(dialog, QString::fromLatin1(key));
    }
    static void pick(QComboBox* box, const QVariant& value) {
        box->setCurrentIndex(box->findData(value));
        ASSERT_GE(box->currentIndex(), 0) << value.toString().toStdString();
        emit box->activated(box->currentIndex());
    }
    static QStringList itemTexts(QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }
    // The message of the snackbar shown last over the dialog; empty when none.
    static QString snack(AppDialog* dialog) {
        const QList<SnackbarToast*> toasts = dialog->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }

    // The requests that change something, as "METHOD path", in order.
    QStringList writes() const {
        QStringList sent;
        for (const RecordedRequest& request : backend.requests())
            if (request.method != "GET") sent << QString::fromLatin1(request.method) + u' ' + request.path;
        return sent;
    }
    Json bodyOf(const QString& path) const {
        const QList<RecordedRequest> sent = backend.requestsTo("POST", path);
        return sent.isEmpty() ? Json() : jsonOf(sent.last().body);
    }
};

inline QVariant statusItem(ShipmentStatus status) { return shipmentStatusDbValue(status); }

inline Shipment dialogShipment(const char* extra) { return Shipment::fromJson(shipmentRow(u"s1"_s, extra)); }

}  // namespace tarvo
