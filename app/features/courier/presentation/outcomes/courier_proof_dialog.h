#pragma once

#include "core/models/shipment_status.h"
#include "core/widgets/dialogs/courier_proof_photo.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtGui/QIcon>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class CourierChip;
class CourierRecordPosition;
class CourierSignaturePad;
class PaintedButton;
class ThemedText;
class TintedIconView;

// What a record form needs of the workspace it opened from: the last contact logged with the consignee
// (when and by which channel), and a call that logs itself before the dialler opens.
struct CourierContactHooks {
    std::function<std::optional<std::pair<QDateTime, QString>>()> lastContact;
    std::function<void()> callConsignee;
};

// The full record of one shipment's outcome: a delivery (whole or partial) with the amount collected, how,
// the recipient, an OTP check, a proof photo and the signature; or a failed attempt with its quick status
// and reason. Saving runs the checks in their order, confirms a delivery, and records once through the
// shipment controller (queued on the device without a connection); the dialog closes with true then.
class CourierProofDialog : public ConsumerView {
    Q_OBJECT
public:
    CourierProofDialog(Shipment shipment, ShipmentStatus status, QString title, std::optional<QString> initialReason,
                       CourierContactHooks contact, QWidget* parent = nullptr);
    ~CourierProofDialog() override;

    // Cancel and Save, in that order.
    QList<QWidget*> createActions();
    // The frame's header icon: a return arrow, a repeating event or a truck, as the status is now.
    QIcon headerIcon() const;

    QCoro::Task<void> save();
    QCoro::Task<void> attachPhoto();
    QCoro::Task<void> sendOtp();
    QCoro::Task<void> verifyOtp();

    ShipmentStatus status() const { return status_; }
    bool isSaving() const { return saving_; }
    const std::optional<CourierProofPhoto>& photo() const { return photo_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    bool isDelivery() const { return !notDelivered_; }
    void chooseQuickStatus(int index);
    void chooseMethod(const QString& method);
    void setSaving(bool saving);
    void refresh();

    Shipment shipment_;
    ShipmentStatus status_;
    QString title_;
    CourierContactHooks contact_;
    const bool notDelivered_;
    const bool partial_;
    std::shared_ptr<ShipmentStatus> shownStatus_;  // what the header icon draws
    QString method_ = u"cash"_s;
    std::optional<CourierProofPhoto> photo_;
    bool otpSent_ = false;
    bool otpVerified_ = false;
    bool otpBusy_ = false;
    bool saving_ = false;
    std::unique_ptr<CourierRecordPosition> position_;

    QWidget* recipientRow_;
    QLineEdit* recipient_;
    QLabel* amountLabel_;
    QLineEdit* amount_;
    QList<CourierChip*> methods_;
    QWidget* methodRow_;
    QWidget* transferRow_;
    QLineEdit* transfer_;
    QWidget* otpBox_;
    TintedIconView* otpIcon_;
    QLabel* otpStatus_;
    PaintedButton* otpSend_;
    QWidget* otpCodeRow_;
    QLineEdit* otpCode_;
    PaintedButton* otpVerify_;
    PaintedButton* callFirst_;
    QWidget* refusalRow_;
    QWidget* countRow_;
    QLineEdit* count_;
    QWidget* quickRow_;
    QList<CourierChip*> quick_;
    QPlainTextEdit* reason_;
    QPlainTextEdit* notes_;
    PaintedButton* photoButton_;
    QLabel* photoSize_;
    QWidget* signatureRow_;
    CourierSignaturePad* pad_;
    PaintedButton* clearSignature_;
    PaintedButton* cancel_ = nullptr;
    PaintedButton* save_ = nullptr;
};

// The shipment at the top of the record forms: tracking number, consignee and city, the amount to collect
// and, for an exchange, what to take back.
QWidget* courierProofShipmentHeader(const Shipment& shipment);

// Opens the proof dialog over the context; true once a record was made (sent or queued).
QCoro::Task<bool> showCourierProofDialogOver(QWidget* context, Shipment shipment, ShipmentStatus status, QString title,
                                             std::optional<QString> initialReason, CourierContactHooks contact);

}  // namespace tarvo
