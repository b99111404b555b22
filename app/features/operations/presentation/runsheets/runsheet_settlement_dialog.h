#pragma once

#include "features/auth/data/models/user_profile.h"
#include "features/money/data/models/runsheet_settlement_preview.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The content of the settlement dialog of a runsheet: the backend's settlement preview (the courier's
// results, the money card, the reasons that stop the settlement), the cash actually counted, filled in
// once per runsheet with the expected net cash, and an optional note; confirming closes the runsheet's
// accounting with that cash. A cash text that does not read as a number is refused: the expected
// amount is never sent in its place. Arabic in both languages but for the cash field and the blockers.
class RunsheetSettlementForm : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int contentWidth = 520;

    explicit RunsheetSettlementForm(qint64 runsheetId, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

protected:
    void retranslateUi() override;

private:
    void showState(const AsyncValue<RunsheetSettlementPreview>& preview);
    void showPreview(const RunsheetSettlementPreview& preview);
    QWidget* outcomeStrip(const RunsheetSettlementPreview& preview);
    QWidget* moneyCard(const RunsheetSettlementPreview& preview);
    void refreshEnabled();
    QCoro::Task<> submit();
    QCoro::Task<> reviewAttempts(qint64 runsheetId);

    qint64 runsheetId_;
    std::optional<RunsheetSettlementPreview> preview_;
    std::optional<qint64> prefilledRunsheet_;
    std::optional<UserRole> role_;
    bool fresh_ = false;  // the preview was read since the dialog opened
    bool submitting_ = false;
    RebuiltRegion* figures_;
    QWidget* fields_;
    QLabel* cashLabel_;
    QLabel* cashHelp_;
    QLineEdit* cash_;
    QLabel* cashCurrency_;
    QLabel* cashError_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// Opens the settlement dialog of the runsheet (a press outside never closes it) and completes once it
// has closed, after the success view when the settlement went through.
QCoro::Task<> showRunsheetSettlementDialog(QWidget* context, qint64 runsheetId);

}  // namespace tarvo
