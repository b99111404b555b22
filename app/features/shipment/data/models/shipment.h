#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One parcel a merchant hands to the company for delivery: the central record every list, label,
// runsheet and money view reads. Amounts are in the company's currency, the weight in kilograms.
struct Shipment {
    QString id;
    QString trackingNumber;  // the AWB number on the label
    QString merchantId;
    std::optional<QString> merchantName;
    std::optional<QString> merchantStoreName;
    std::optional<QString> courierId;  // none while no courier is assigned
    std::optional<QString> courierName;
    QString customerName;
    QString customerPhone;
    QString customerAddress;
    QString customerCity;
    std::optional<QString> customerArea;
    std::optional<double> customerLatitude;
    std::optional<double> customerLongitude;
    std::optional<qint64> zoneId;
    std::optional<qint64> runsheetId;
    double amountToCollect = 0;  // cash on delivery
    double shippingCost = 0;
    double weight = 0;
    std::optional<bool> allowPartialDelivery;
    std::optional<qint64> originalItemCount;
    std::optional<qint64> deliveredItemCount;
    bool openPackageAllowed = false;
    std::optional<QString> serviceType;
    QString requestType = u"FDP"_s;  // "PTP" marks an exchange
    std::optional<QString> adminNotes;  // also holds the package-contents line
    std::optional<QString> externalReference;
    qint64 maxDeliveryAttempts = 3;
    qint64 deliveryAttemptCount = 0;
    std::optional<QString> pickupRequestId;
    std::optional<QString> lastAdminEditedBy;
    std::optional<QDateTime> lastAdminEditedAt;
    std::optional<QDateTime> rescheduledDate;
    std::optional<QString> failureReason;  // why it was declared lost or damaged
    std::optional<qint64> currentHubId;
    std::optional<qint64> inTransitToHubId;  // target hub of an inter-branch transfer
    std::optional<QString> inTransitManifestNumber;
    std::optional<QDateTime> deletedAt;  // set when soft-deleted
    std::optional<QString> deletedBy;
    std::optional<QString> deletedByName;
    std::optional<QString> deleteReason;
    std::optional<QString> companyId;
    std::optional<QString> companyName;
    std::optional<QString> companyLogoUrl;
    std::optional<QString> companySupportPhone;
    std::optional<QString> companyCode;
    ShipmentStatus status = ShipmentStatus::created;
    QDateTime createdAt;

    // A backend record. Strict about identity and typed keys: a missing id, tracking number, merchant
    // id, customer name or address or creation time, or a value of the wrong kind under a typed key,
    // throws TypeError; a date-time text that does not read throws FormatError. Amounts are tolerant
    // (numbers or numeric texts, unreadable as 0), as are the phone, request type, external reference,
    // open-package flag and rescheduled date, which never fail.
    static Shipment fromJson(const Json& json);
    // The 40 keys of the old values an administrative edit compares, absent values as null; without
    // "id" and "created_at".
    Json toJson() const;
    // toJson with the nine further keys of the device cache; fromJson reads it back as an equal record.
    Json toCacheJson() const;

    // The courier's trimmed name, else "Unassigned" without a courier, else "Courier name not available".
    QString courierDisplayName() const;
    // The trimmed store name, else the trimmed merchant name, else "Unnamed Merchant".
    QString merchantDisplayName() const;
    // The parcel description of the first admin-notes line "Contents: ..." (or its Arabic labels).
    std::optional<QString> packageContents() const;
    bool isExchange() const;

    friend bool operator==(const Shipment&, const Shipment&) = default;
};

}  // namespace tarvo
