#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One open shipment case of customer service's exceptions queue, with its service-level state.
struct CsExceptionCase {
    QString alertId;  // the shipment the case is about
    QString alertType;
    QString severityDb = u"medium"_s;
    QString title;
    QString body;
    std::optional<QDateTime> createdAt;
    std::optional<qint64> slaMinutes;
    std::optional<qint64> remainingMinutes;
    QString severitySla = u"ok"_s;  // "exceeded", "warning" or anything else
    std::optional<Json> metadata;
    QString trackingNumber;
    QString customerName;
    QString shipmentStatus;
    double ageHours = 0;
    QString nextAction;  // "review_attempts", "reschedule", "review_return", "open_complaint" or another

    // Texts take any value's text form (the default when absent or null); the minutes are an integer,
    // another number cut to its whole part or a text holding an integer; "created_at" is kept when it
    // reads as a date-time, "metadata" when it is an object. An "age_hours" present but not a number
    // throws TypeError.
    static CsExceptionCase fromJson(const Json& row);
    // The tolerant integer of the minutes: nothing when absent or unreadable.
    static std::optional<qint64> parseInt(const Json* value);

    friend bool operator==(const CsExceptionCase&, const CsExceptionCase&) = default;
};

// One page of the exceptions queue and the counts of every open case by service-level state.
struct CsExceptionsPage {
    QList<CsExceptionCase> rows;
    qint64 total = 0;
    qint64 exceeded = 0;
    qint64 warning = 0;
    qint64 normal = 0;
    bool hasMore = false;

    // Anything but an object is the empty page. "rows" keeps its objects, in order; the counts are
    // numbers cut to whole integers (0 when absent; another kind throws TypeError); "has_more" only as
    // the JSON boolean true.
    static CsExceptionsPage fromJsonSafe(const Json& value);

    friend bool operator==(const CsExceptionsPage&, const CsExceptionsPage&) = default;
};

// One return waiting for customer service to handle it.
struct ReturnRequestRow {
    QString returnId;
    QString shipmentId;
    QString trackingNumber;
    QString customerName;
    QString city;
    QString merchantName;
    QString courierName;
    QString inspectionStatus;
    QString stage;
    QString returnReason;
    QString itemCondition;
    double returnShippingFee = 0;
    QString deductionStatus;
    std::optional<QDateTime> receivedAt;
    std::optional<QDateTime> merchantReceivedAt;
    std::optional<QDateTime> createdAt;

    // Texts as for a case; a "return_shipping_fee" present but not a number throws TypeError; the dates
    // are read only when their text is not empty, kept when they read.
    static ReturnRequestRow fromJson(const Json& row);

    friend bool operator==(const ReturnRequestRow&, const ReturnRequestRow&) = default;
};

// The first returns waiting for handling.
struct ReturnRequestsPage {
    QList<ReturnRequestRow> rows;
    qint64 total = 0;
    bool hasMore = false;

    // As CsExceptionsPage::fromJsonSafe, without the severity counts.
    static ReturnRequestsPage fromJsonSafe(const Json& value);

    friend bool operator==(const ReturnRequestsPage&, const ReturnRequestsPage&) = default;
};

}  // namespace tarvo
