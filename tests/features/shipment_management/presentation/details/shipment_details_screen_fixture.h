#pragma once

#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/shipment_management/presentation/details/shipment_details_screen.h"
#include "features/shipment_management/presentation/dialogs/single_shipment_dialog_fixture.h"
#include "support/scoped_language.h"

namespace tarvo {

// The details page of shipment "s1" in the dialog tests' window, in English.
class ShipmentDetailsScreenTest : public SingleShipmentDialogTest {
protected:
    ScopedLanguage english{u"en"_s};

    ShipmentDetailsScreen* openScreen() {
        auto* screen = new ShipmentDetailsScreen(u"s1"_s, window.get());
        screen->resize(1280, 1000);
        screen->show();
        return screen;
    }
    // Answers every read of the shipment (the merchant's too) with this row.
    void serveShipment(const char* extra) {
        backend.on("GET", u"/api/v1/shipments/s1"_s)
            .reply(200, QByteArray::fromStdString(Json{{"data", shipmentRow(u"s1"_s, extra)}}.dump()));
    }
    static bool shows(QWidget* screen, const QString& key) {
        QWidget* found = screen->findChild<QWidget*>(key);
        return found && found->isVisible();
    }
    // The message of the snackbar shown last anywhere in the window; empty when none.
    QString lastSnack() const {
        const QList<SnackbarToast*> toasts = window->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    qsizetype detailReads() const { return backend.requestsTo("GET", u"/api/v1/shipments/s1"_s).size(); }
};

}  // namespace tarvo
