#pragma once

#include "features/shipment_management/presentation/details/shipment_details_actions.h"
#include "framework/view/view.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <optional>

class QPlainTextEdit;

namespace tarvo {

class AppButton;
class RescheduleDateButton;

// A status change to one target chosen beforehand.
struct StatusTransitionChoice {
    std::optional<QString> note;
    std::optional<QDateTime> rescheduledDate;
};

// The change to a given legal target: an operational note; a loss or damage needs a declaration reason
// of 4 characters at least, sent as the note instead; a rescheduled delivery needs its date.
class StatusTransitionDialog : public View {
    Q_OBJECT
public:
    StatusTransitionDialog(ShipmentStatus target, DetailsSubmit<StatusTransitionChoice> submit,
                           std::function<QDate()> today = &QDate::currentDate, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> save();

    ShipmentStatus target_;
    DetailsSubmit<StatusTransitionChoice> submit_;
    QPlainTextEdit* note_;
    QPlainTextEdit* reason_;        // a loss or damage only
    RescheduleDateButton* date_;    // a rescheduled delivery only
    AppButton* cancel_;
    AppButton* save_;
};

QCoro::Task<> showStatusTransitionDialog(QWidget* context, ShipmentStatus target,
                                         DetailsSubmit<StatusTransitionChoice> submit);

}  // namespace tarvo
