#pragma once

#include "core/widgets/scanner/barcode_camera_scanner.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QSize>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class ScanCodeField;

// The first shipment of the list whose trimmed tracking number is the code exactly: same characters, same
// case, no prefix or part of a number.
std::optional<Shipment> findScannedShipment(const QList<Shipment>& shipments, const QString& code);

// The outcome buttons the scanned-shipment sheet offers: none while the shipment is not out for delivery
// (the sheet is then view only), partial only where the shipment allows it.
struct CourierScannedActions {
    bool delivered = false;
    bool partial = false;
    bool notDelivered = false;
    friend bool operator==(const CourierScannedActions&, const CourierScannedActions&) = default;
};
CourierScannedActions courierScannedActions(const Shipment& shipment);

// What the camera box says when there is no camera picture: the device has no scanning camera (the
// desktop), or the camera did not start.
QString courierCameraErrorMessage(bool unsupported);

// The waybill scanner's content: the camera box and the typed-code field with its Lookup button. It closes
// its dialog with the first code, a camera code as read (trimmed), a typed one with Arabic-Indic and
// Persian digits made ASCII; a blank code does nothing, and nothing after the first counts.
class CourierBarcodeScannerView : public View {
    Q_OBJECT
public:
    CourierBarcodeScannerView(std::unique_ptr<BarcodeCameraScanner> scanner, QSize viewSize, QWidget* parent = nullptr);
    ~CourierBarcodeScannerView() override;

    // The torch, camera-switch and Close actions of the frame, in that order.
    QList<QWidget*> createActions();
    ScanCodeField* manualField() const { return manual_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void answer(const QString& code);
    void showCameraError(bool unsupported);

    std::unique_ptr<BarcodeCameraScanner> scanner_;
    QWidget* cameraBox_;
    ScanCodeField* manual_;
    bool answered_ = false;
    bool cameraStarted_ = false;
};

// Opens the scanner over the context; the code, or nothing when it was closed.
QCoro::Task<std::optional<QString>> showCourierBarcodeScanner(QWidget* context,
                                                              std::unique_ptr<BarcodeCameraScanner> scanner = {});

// What the scanned-shipment sheet's buttons do.
struct CourierScannedSheetActions {
    std::function<void()> map;
    std::function<void()> call;
    std::function<void()> whatsApp;
    std::function<void()> delivered;
    std::function<void()> partial;
    std::function<void()> notDelivered;
};

// The scanned shipment with Call, WhatsApp and Map, and its outcome buttons while it is out for delivery;
// an outcome button closes the sheet before its action runs. Completes when the sheet has closed.
QCoro::Task<void> showCourierScannedShipmentSheet(QWidget* context, Shipment shipment, CourierScannedSheetActions actions);

}  // namespace tarvo
