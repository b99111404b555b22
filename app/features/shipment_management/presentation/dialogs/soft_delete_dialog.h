#pragma once

#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;

// What the soft delete of one shipment and of a selection share: the reason, of 4 characters at least,
// and the Cancel and danger Delete actions. Keys begin with the dialog's prefix: "-reason", "-cancel",
// "-confirm". A subclass labels Delete and sends the delete.
class SoftDeleteDialog : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int minimumReason = 4;

    QList<QWidget*> actions() const;

protected:
    // `deleting` names the work for the log when it fails unseen.
    SoftDeleteDialog(const QString& keyPrefix, const char* deleting, QWidget* parent);

    // The reason field under its label.
    QWidget* labelledReason();
    // The trimmed reason; none, and the user is told so, when it is too short.
    std::optional<QString> checkedReason();
    virtual QCoro::Task<> confirm() = 0;

    QPlainTextEdit* reason_;
    AppButton* cancel_;
    AppButton* delete_;
};

}  // namespace tarvo
