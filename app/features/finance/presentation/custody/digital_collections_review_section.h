#pragma once

#include "features/money/data/models/digital_collection.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <exception>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class ProviderContainer;
class RebuiltRegion;

// A runsheet's InstaPay and Vodafone Cash collections inside its settlement, each pending one with
// Approve and Reject (after a reason): read once when shown and again after every verdict, which then
// runs `onChanged` so the settlement around it reloads. A failed read shows its message in place of the
// list; a section with nothing to review takes no room. A verdict's buttons are busy while it is sent.
class DigitalCollectionsReviewSection : public View {
    Q_OBJECT
public:
    DigitalCollectionsReviewSection(qint64 runsheetId, std::function<void()> onChanged, ProviderContainer& container,
                                    QWidget* parent = nullptr);

    const QList<DigitalCollection>& items() const { return items_; }
    bool isLoading() const { return loading_; }

    QCoro::Task<> reload();
    // "approve", or "reject" after the rejection dialog.
    QCoro::Task<> decide(DigitalCollection item, QString decision, AppButton* pressed);

private:
    void render();
    void setDeciding(bool deciding);

    qint64 runsheetId_;
    std::function<void()> onChanged_;
    ProviderContainer& container_;
    RebuiltRegion* region_;
    bool loading_ = true;
    std::exception_ptr error_;
    QList<DigitalCollection> items_;
    QList<AppButton*> decisionButtons_;
};

// The rejection's reason, trimmed; nothing when the dialog is cancelled or dismissed. Keys:
// "reject_transfer_reason", "reject_transfer_cancel", "reject_transfer_confirm".
QCoro::Task<std::optional<QString>> askRejectionReason(QWidget* context);

}  // namespace tarvo
