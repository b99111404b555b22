#pragma once

#include "features/money/data/models/runsheet_settlement_preview.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// "/finance/settlements/:id": the backend's settlement figures of one courier runsheet, what blocks its
// settlement, the review of its InstaPay and Vodafone Cash collections, and the two money actions:
// settling the courier's custody (only when the backend says it can be settled and it is still open) and
// reopening a closed settlement for audit. Platform owner, admin, finance, operation and hub manager
// see it; anyone else sees it locked. Each action's button is busy while its dialog runs.
class RunsheetSettlementDetailScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit RunsheetSettlementDetailScreen(qint64 runsheetId, QWidget* parent = nullptr);

    qint64 runsheetId() const { return runsheetId_; }

private:
    QWidget* detailView();
    QWidget* previewCard(const RunsheetSettlementPreview& preview);
    void reloadPreview();
    void showBusy();
    QCoro::Task<> settle();
    QCoro::Task<> reopen();

    qint64 runsheetId_;
    RebuiltRegion* detail_;
    QPointer<AppButton> settleButton_;
    QPointer<AppButton> reopenButton_;
    bool built_ = false;
    bool settling_ = false;
    bool reopening_ = false;
};

}  // namespace tarvo
