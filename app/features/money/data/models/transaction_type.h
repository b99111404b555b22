#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What a wallet or accounting movement is.
enum class TransactionType {
    withdrawal,
    deposit,
    codSettlement,
    adjustment,
    shippingFee,
    merchantPayout,
    courierCashCollection,
    courierCashSettlement,
    courierCommission,
};

// Where a wallet or accounting movement stands.
enum class TransactionStatus { pending, completed, rejected, cancelled };

class TransactionTypeX {
public:
    // The server string ("cod_settlement") or its camel-case form ("codSettlement"), compared exactly;
    // anything else, none included, is a withdrawal.
    static TransactionType parse(const std::optional<QString>& text);
    // The server string, as written back.
    static QString serverText(TransactionType type);
};

class TransactionStatusX {
public:
    // Exactly "completed", "rejected" or "cancelled"; anything else, none included, is pending.
    static TransactionStatus parse(const std::optional<QString>& text);
    static QString serverText(TransactionStatus status);
};

}  // namespace tarvo
