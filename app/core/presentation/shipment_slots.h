#pragma once

#include "core/models/shipment_status.h"
#include "framework/state/action_outcome.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;
struct CourierBulkOutcome;

// Where other features' dialogs join the shipment screens and the courier's workspace.

// Seller mode: hands the shipments to an outside carrier the user picks; true when at least one went.
QCoro::Task<bool> handShipmentsToCarrier(QWidget* context, ProviderContainer& container, QStringList shipmentIds);

// The courier assignment under the branch rules, through the shipment controller: when the server wants
// an override reason, an authorised user is asked for one and the refused shipments go once more.
QCoro::Task<ActionOutcome<CourierBulkOutcome>> assignCourierUnderBranchRules(QWidget* context, QString courierId,
                                                                             QStringList shipmentIds);

// A sack shipment's pickup and hand-over photos; the sack is the shipment of that id.
QWidget* sackPhotosCardFor(const QString& shipmentId);

// The courier's line-haul banner, for the top of the courier's workspace.
QWidget* courierSacksBanner();

// The notifications bell of the courier's workspace, or nullptr where the frame shows none.
QWidget* courierNotificationsBell();

// What a lower feature gives of a shipment to print its label; every other field of the record stays empty.
struct ShipmentLabelFields {
    QString id;
    QString trackingNumber;
    QString merchantId;
    std::optional<QString> merchantName;
    std::optional<QString> merchantStoreName;
    QString customerName;
    QString customerPhone;
    QString customerAddress;
    QString customerCity;
    double amountToCollect = 0;
    double shippingCost = 0;
    double weight = 0;
    bool openPackageAllowed = false;
    QString requestType;
    qint64 maxDeliveryAttempts = 0;
    qint64 deliveryAttemptCount = 0;
    ShipmentStatus status = ShipmentStatus::created;
    QDateTime createdAt;
};

// The shipment's AWB label through the printer service, with its default design and preview details;
// completes when the viewer is done, and what fails is thrown to the caller.
QCoro::Task<> printShipmentLabel(QWidget* context, ShipmentLabelFields fields);

// The change-password dialog over the context.
QCoro::Task<> changePasswordOver(QWidget* context);

}  // namespace tarvo
