#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One of the period's latest shipments in the courier's report.
struct CourierPerformanceRow {
    std::optional<QString> trackingNumber;
    QString status;     // as the backend gives it; empty when missing
    QString createdAt;  // as text; empty when missing
    double collectedAmount = 0;

    friend bool operator==(const CourierPerformanceRow&, const CourierPerformanceRow&) = default;
};

// The signed-in courier's report for a range: counts, money and commission rates as the backend
// computes them. Read leniently: a missing or malformed value is 0, a missing object empty, a list keeps
// only its objects; it never fails.
struct CourierPerformanceReport {
    static constexpr qsizetype latestShown = 10;

    qint64 delivered = 0;
    qint64 partialDelivered = 0;
    qint64 rescheduled = 0;
    qint64 returned = 0;
    qint64 active = 0;
    qint64 missing = 0;
    qint64 attempts = 0;
    double collectedCod = 0;
    double cashInHand = 0;
    double totalCommission = 0;
    double bookedCommission = 0;
    double deliveryRate = 0;
    double partialRate = 0;
    double returnRate = 0;
    double rescheduleRate = 0;
    QList<CourierPerformanceRow> latest;  // the first ten, in the backend's order

    // Delivered in full or in part: the day close's count.
    qint64 dayCloseDelivered() const { return delivered + partialDelivered; }

    static CourierPerformanceReport fromJson(const Json& report);
    // A whole number: an integer as it is, another number truncated, else its text read as an integer
    // (so "5" is 5 and "5.9" is 0), else 0.
    static qint64 wholeNumber(const Json& value);

    friend bool operator==(const CourierPerformanceReport&, const CourierPerformanceReport&) = default;
};

}  // namespace tarvo
