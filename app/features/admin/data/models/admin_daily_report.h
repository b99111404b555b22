#pragma once

#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The daily report of one day, read from the backend's answer. Numbers are lenient: a number or a text
// holding one, else 0, counts cut toward zero. Items are strict, since a malformed item means the answer
// is not the report: every item must be an object, a text member must be text (null or absent takes the
// default named), the items that carry an id need it as text, and their times must read as ISO 8601. A
// list that is neither absent, null nor a list fails the report too. Failures throw TypeError or
// FormatError and no part of the answer is kept.

// One zone of "area_performance"; `total` counts its new shipments.
struct AreaPerformanceSummary {
    QString city;
    qint64 total = 0;
    qint64 delivered = 0;
    qint64 returned = 0;
    qint64 outForDelivery = 0;

    static AreaPerformanceSummary fromJson(const Json& json);
};

// One courier of "courier_cash".
struct CourierCashSummary {
    QString name;
    QString phone;
    QString city;
    double walletBalance = 0;
    bool isOnline = false;

    static CourierCashSummary fromJson(const Json& json);
};

// One item of "delayed_shipments".
struct DelayedShipmentSummary {
    QString trackingNumber;
    QString city;
    QString customerName;
    std::optional<QDateTime> updatedAt;  // in the zone the server wrote; always set when read

    static DelayedShipmentSummary fromJson(const Json& json);
};

// One item of "out_not_delivered_shipments" or "high_cod_shipments".
struct ShipmentWatchSummary {
    QString trackingNumber;
    QString city;
    QString customerName;
    QString status;
    QString merchantName;
    QString courierName;
    double amountToCollect = 0;
    std::optional<QDateTime> updatedAt;

    static ShipmentWatchSummary fromJson(const Json& json);
};

// One item of "pending_money".
struct PendingMoneySummary {
    QString type;
    QString status;
    QString partyName;
    double amount = 0;
    QString description;
    std::optional<QDateTime> createdAt;

    static PendingMoneySummary fromJson(const Json& json);
};

struct AdminDailyReport {
    QDate date;  // the day asked for
    qint64 totalCreatedShipments = 0;
    qint64 delivered = 0;  // full deliveries
    qint64 partialDelivered = 0;
    qint64 returned = 0;
    qint64 failed = 0;
    qint64 outForDelivery = 0;
    double codCollected = 0;
    double courierCashSettled = 0;
    double courierCashOutstanding = 0;
    double shippingFees = 0;
    double invoicedShippingFees = 0;
    std::optional<double> totalPendingMoney;  // only when the answer has "total_pending_money"
    QList<CourierCashSummary> courierCash;
    QList<AreaPerformanceSummary> areaPerformance;
    QList<DelayedShipmentSummary> delayedShipments;
    QList<ShipmentWatchSummary> outNotDeliveredShipments;
    QList<ShipmentWatchSummary> highCodShipments;
    QList<PendingMoneySummary> pendingMoney;

    // The server's total when it sent one, else the sum of the pending items.
    double pendingMoneyTotal() const;
    // Deliveries as the tiles, the health bar and the exports show them: full and partial ones.
    qint64 shownDelivered() const { return delivered + partialDelivered; }

    // The report object of `date`; "total_delivered_shipments" and its kin win over the older short keys.
    static AdminDailyReport fromJson(const Json& json, const QDate& date = {});
};

// A report time as the server wrote it, "MM/dd HH:mm" in Western digits; "-" without one.
QString dailyReportTimeText(const std::optional<QDateTime>& at);

}  // namespace tarvo
