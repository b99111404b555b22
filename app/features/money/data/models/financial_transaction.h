#pragma once

#include "core/utils/json.h"
#include "features/money/data/models/transaction_type.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One wallet or accounting movement, read strictly: the wallet shows a person's own money, so a row
// that is not what it claims fails rather than shows something else.
struct FinancialTransaction {
    QString id;
    std::optional<QString> merchantId;
    std::optional<QString> courierId;
    std::optional<QString> merchantName;  // the store name first, else the full name
    std::optional<QString> courierName;   // the full name first, else the store name
    double amount = 0;
    TransactionType type = TransactionType::withdrawal;
    TransactionStatus status = TransactionStatus::pending;
    std::optional<QString> proofImageUrl;
    QDateTime createdAt;

    // "id" (else "transaction_id") is required text; "merchant_id", "courier_id", "type", "status" and
    // "proof_image_url" are text or absent (a JSON null is absent): another kind throws TypeError.
    // "amount" is a number or numeric text, else FormatError "Invalid financial transaction amount";
    // "created_at" an ISO 8601 text, else TypeError when absent and FormatError when malformed.
    static FinancialTransaction fromJson(const Json& object);
    // "id", "merchant_id", "courier_id", "amount", "type", "status", "proof_image_url", "created_at", in
    // that order; what is absent is written as null and the names are left out.
    Json toJson() const;

    friend bool operator==(const FinancialTransaction&, const FinancialTransaction&) = default;
};

}  // namespace tarvo
