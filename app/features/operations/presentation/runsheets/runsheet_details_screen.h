#pragma once

#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

class QVBoxLayout;

namespace tarvo {

class RebuiltRegion;
class ReturnReceivingSection;
enum class RunsheetReason;

// "/warehouse/runsheets/{id}": one runsheet with the figures of its shipments, the actions its status
// allows (add shipments, hand it to the courier, settle the courier's cash, cancel the dispatch, end
// returns receiving, reopen the accounting; print in every status), the returns receiving while it
// waits for its returns, and its shipments, removable while it is still at the hub. The backend decides
// every move; the page shows the status it reads back. Every action says how it ended, and its button
// is busy while its own request runs. Arabic in both languages but for the status label.
class RunsheetDetailsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit RunsheetDetailsScreen(qint64 runsheetId, QWidget* parent = nullptr);

    // Reads the runsheet, its shipments and its return items again.
    void refreshAll();

protected:
    void retranslateUi() override;

private:
    void showBody();
    QWidget* figures() const;
    QWidget* actionBar();
    QWidget* shipmentsCard();
    void followReturns();
    void goBack();
    QCoro::Task<> activate(QPointer<QWidget> button);
    QCoro::Task<> removeShipment(Shipment shipment, QPointer<QWidget> button);
    QCoro::Task<> print();
    QCoro::Task<> appendShipments();
    QCoro::Task<> settle();
    QCoro::Task<> askReason(RunsheetReason reason);

    qint64 runsheetId_;
    std::optional<Runsheet> runsheet_;
    std::optional<QList<Shipment>> shipments_;
    std::optional<RunsheetStatus> barStatus_;
    RebuiltRegion* figures_;
    RebuiltRegion* actions_;
    QVBoxLayout* returnsRoom_;
    ReturnReceivingSection* returns_ = nullptr;
    RebuiltRegion* shipmentsCard_;
};

}  // namespace tarvo
