#pragma once

#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// The form that releases one settlement statement's payout, with optional notes. "صرف" is busy while
// the release runs; a failure keeps the dialog and the notes, with the friendly message.
class ReleasePayoutForm : public View {
    Q_OBJECT
public:
    ReleasePayoutForm(QString invoiceId, ProviderContainer& container, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> release();

    QString invoiceId_;
    ProviderContainer& container_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* release_;
};

// Shows the release over `context`; the payout transaction's id once released, nothing when the dialog
// was closed without a release.
QCoro::Task<std::optional<QString>> showReleasePayoutDialog(QWidget* context, QString invoiceId,
                                                            ProviderContainer& container);

}  // namespace tarvo
