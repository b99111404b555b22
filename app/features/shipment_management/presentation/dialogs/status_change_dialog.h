#pragma once

#include "core/models/shipment_status.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <functional>
#include <optional>

class QComboBox;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class RescheduleDateButton;

// What the status change of one shipment and of a selection share: the targets offered, labelled in the
// language and wording in force, an operational note, the date a rescheduled delivery needs and the
// Cancel action. Keys begin with the dialog's prefix: "-target", "-note", "-cancel".
class StatusChangeDialog : public ConsumerView {
    Q_OBJECT
protected:
    StatusChangeDialog(const QString& keyPrefix, QList<ShipmentStatus> targets, std::function<QDate()> today,
                       QWidget* parent);

    void retranslateUi() override;

    // The target in that row of the list.
    std::optional<ShipmentStatus> targetAt(int index) const;
    // Whether a change to the target can be sent: a rescheduled delivery without its date cannot, and the
    // user is told so.
    bool hasDateFor(ShipmentStatus target);
    // The date a change to the target sends: the picked one for a rescheduled delivery, else none.
    std::optional<QDateTime> dateFor(ShipmentStatus target) const;
    // The text as a note; none when it is empty.
    static std::optional<QString> noteOf(const QString& text);

    QList<ShipmentStatus> targets_;
    QComboBox* targetBox_;
    QPlainTextEdit* note_;
    RescheduleDateButton* date_;
    AppButton* cancel_;
};

}  // namespace tarvo
