#pragma once

#include "core/models/user_role.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_redistribution_result.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QPlainTextEdit;

namespace tarvo {

class AppButton;

// Only returns go back into distribution: those still with the courier and those back at the branch.
bool isRedistributable(const Shipment& shipment);
// The roles that may send returns back into distribution.
bool canRedistributeReturns(std::optional<UserRole> role);
// The lines shown after a redistribution: how many went back, then the shipments that stayed returns.
QString redistributionReport(const ShipmentRedistributionResult& result);

// Asks what the customer said (4 characters at least, at most 1000) before the returns go back into
// distribution with one more attempt. A failed request stays in the dialog as the friendly message with
// the note as typed; a successful one closes it with the backend's result.
class RedistributeDialog : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int minimumNote = 4;
    static constexpr int maximumNote = 1000;

    RedistributeDialog(QList<Shipment> returns, int leftOut, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> submit();
    void setBusy(bool busy);

    QList<Shipment> returns_;
    QPlainTextEdit* note_;
    QLabel* error_;
    AppButton* cancel_;
    AppButton* redistribute_;
};

// Opens the dialog over `context` for the returns among `shipments` (none: a message instead) and reports
// the result there; true when any shipment went back into distribution, so the caller refreshes.
QCoro::Task<bool> showRedistributeDialog(QWidget* context, QList<Shipment> shipments);

}  // namespace tarvo
