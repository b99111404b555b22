#pragma once

#include "core/widgets/scanner/barcode_camera_scanner.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class IntakePickList;
class ScanCodeField;
class ReceiveResultsPanel;
class ThemedText;

// The warehouse's first tab: shipments taken over from merchants one at a time by their waybill
// (scanner or camera), several at once by their pasted numbers, or ticked in the list of those still
// waiting. Only one batch runs at a time; scanned codes wait their turn and none is lost.
class MerchantIntakeTab : public ConsumerView {
    Q_OBJECT
public:
    // The camera of the scan dialog; none on the desktop, where the code is typed.
    using CameraFactory = std::function<std::unique_ptr<BarcodeCameraScanner>()>;

    explicit MerchantIntakeTab(CameraFactory camera = {}, QWidget* parent = nullptr);

    ScanCodeField* scanField() const { return scanField_; }
    bool isReceiving() const { return receiving_; }
    int pickListRefreshCount() const { return refreshCount_; }
    quint32 scanColour() const { return scanColour_; }

    // The typed numbers, received into the warehouse.
    QCoro::Task<> receiveTypedNumbers();
    QCoro::Task<> openCameraScanner();

private:
    QCoro::Task<> scanIn(QString number);
    QCoro::Task<> receiveNumbers(QStringList numbers, std::optional<qint64> hubId, QHash<QString, Shipment> picked,
                                 bool typed);
    void showScanMessage(const QString& message, quint32 colour);
    void setReceiving(bool receiving);
    void raisePickListRefresh();

    CameraFactory camera_;
    ScanCodeField* scanField_;
    QWidget* scanMessageBox_;
    ThemedText* scanMessage_;
    QPlainTextEdit* numbers_;
    QLineEdit* notes_;
    AppButton* batchButton_;
    ReceiveResultsPanel* results_;
    IntakePickList* pickList_;
    bool receiving_ = false;
    int refreshCount_ = 0;
    quint32 scanColour_ = 0xFF000000;  // black until the first scan-in
};

}  // namespace tarvo
