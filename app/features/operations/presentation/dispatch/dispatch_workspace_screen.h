#pragma once

#include "features/operations/presentation/providers/dispatch_pool_controller.h"
#include "features/shipment/data/models/shipment_query.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>

class QLabel;
class QAbstractButton;

namespace tarvo {

class AppFilterBar;
class RebuiltRegion;
struct Shipment;

// "/admin/dispatch": the shipments waiting for a courier (one page of the pool, ticked and either given
// to one courier or made into one runsheet) above the runsheets not yet sent and those with couriers.
// An address filter starts the pool on it; with only the runsheets asked for the pool is not shown,
// though it still loads. The pool outlives the page while the same user stays signed in.
class DispatchWorkspaceScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit DispatchWorkspaceScreen(std::optional<ShipmentQuery> startQuery = std::nullopt, bool runsheetsOnly = false,
                                     QWidget* parent = nullptr);
    ~DispatchWorkspaceScreen() override;

    void refresh();

protected:
    void retranslateUi() override;

private:
    DispatchPoolController& pool() const;
    QWidget* buildPool();
    QWidget* buildRunsheets();
    void showPool(const DispatchPoolState& state);
    QWidget* poolRows(const DispatchPoolState& state);
    QWidget* poolRow(const Shipment& shipment, bool ticked);
    void showSelection();
    void search();
    void flipUnassigned();
    void flipAssigned();
    void openShipment(const QString& id);
    void openRunsheet(qint64 id);

    QCoro::Task<> createRunsheet();
    QCoro::Task<> assignBulk();
    QCoro::Task<> activateRunsheet(qint64 runsheetId);
    // Runs the change and reports it: "Done" and the Today views told, or "Not done" with the reason.
    QCoro::Task<bool> afterMutation(QCoro::Task<> action);

    bool runsheetsOnly_;
    DispatchPoolState state_;
    AppFilterBar* filters_ = nullptr;
    QAbstractButton* unassigned_ = nullptr;
    QAbstractButton* assigned_ = nullptr;
    QLabel* total_ = nullptr;
    RebuiltRegion* selection_ = nullptr;
};

}  // namespace tarvo
