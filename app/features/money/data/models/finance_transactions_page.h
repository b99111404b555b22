#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One finance transaction of a scoped list.
struct FinanceTransactionRow {
    double amount = 0;
    QString type;  // a transaction type code (financeTransactionTypeLabel)
    QString status;
    QString description;
    QString shipmentId;
    QString counterpartyName;
    std::optional<QDateTime> createdAt;

    static FinanceTransactionRow fromJson(const Json& object);

    friend bool operator==(const FinanceTransactionRow&, const FinanceTransactionRow&) = default;
};

// One page of a courier's, merchant's or shipment's transactions over the last days.
struct FinanceTransactionsPage {
    QList<FinanceTransactionRow> rows;
    qint64 pendingCount = 0;  // transactions awaiting approval
    double pendingAmount = 0;
    qint64 limit = 20;
    qint64 offset = 0;
    bool hasMore = false;
    qint64 windowDays = 45;      // how many days back the list reaches
    bool scopeRequired = true;   // the list needs a courier, merchant or shipment to be named

    // Any JSON value; never fails. Anything but an object is this default page.
    static FinanceTransactionsPage fromJsonSafe(const Json& value);

    friend bool operator==(const FinanceTransactionsPage&, const FinanceTransactionsPage&) = default;
};

}  // namespace tarvo
