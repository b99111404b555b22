#pragma once

#include "core/utils/json.h"
#include "core/models/runsheet_status.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A courier's list of shipments for one run, as the backend holds it. Amounts are in the company's
// currency as the backend computed them. The courier's name is not part of it: screens look it up in
// the courier directory by `courierId`.
struct Runsheet {
    qint64 id = 0;
    QString courierId;  // the courier's user id
    std::optional<qint64> hubId;
    RunsheetStatus status = RunsheetStatus::created;
    double totalAmountExpected = 0;
    double totalAmountCollected = 0;
    qint64 deliveredCount = 0;
    qint64 returnedCount = 0;
    qint64 unreceivedCount = 0;
    QString createdBy;  // the creator's display name
    QDateTime createdAt;
    std::optional<QDateTime> dispatchedAt;
    std::optional<QDateTime> accountingClosedAt;
    std::optional<QDateTime> returnsReceivedAt;
    std::optional<QDateTime> closedAt;

    // Strict about its identity: "id" must be a JSON integer, "courier_id" a text, "hub_id" an integer
    // or null, "status" a text or null, the three counts integers (absent or null read 0) and
    // "profiles" an object or null, else TypeError; "created_at" must be an ISO 8601 text (FormatError
    // when it does not read). The amounts are read tolerantly (numbers or numeric texts, else 0), the
    // four later times leniently (a value that does not read is absent). Without a creator's name
    // under "profiles"."full_name" the creator is the system administrator.
    static Runsheet fromJson(const Json& object);
    // "courier_id", "hub_id", "status", "total_amount_expected", "total_amount_collected",
    // "delivered_count", "returned_count", "unreceived_count", "created_by"; never the id or the times.
    Json toJson() const;

    friend bool operator==(const Runsheet&, const Runsheet&) = default;
};

}  // namespace tarvo
