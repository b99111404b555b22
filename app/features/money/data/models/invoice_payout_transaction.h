/*
 * Holds an invoice's payout transaction as plain values that compare member by member; fromJson
 * fills them by position, so the member order is part of its contract.
 */
#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The transaction that paid an invoice out.
struct InvoicePayoutTransaction {
    QString transactionId;
    double amount = 0;
    QString type;
    QString status;
    std::optional<QDateTime> createdAt;

    static InvoicePayoutTransaction fromJson(const Json& object);

    friend bool operator==(const InvoicePayoutTransaction&, const InvoicePayoutTransaction&) = default;
};

}  // namespace tarvo
