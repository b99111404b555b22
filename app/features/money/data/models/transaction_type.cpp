/*
 * Converts transaction types and statuses to and from the server's text. Types go through one
 * table in both directions, accepting two spellings and writing one; statuses use an array indexed
 * by the enum. Unknown or missing text does not fail: a type reads as withdrawal and a status as
 * pending.
 */
#include "features/money/data/models/transaction_type.h"

namespace tarvo {

namespace {

// Both spellings are accepted when reading: "cod_settlement" and "codSettlement" give the same
// type, but serverText writes just the first.
struct TypeName {
    TransactionType type;
    const char16_t* server;
    const char16_t* camel;
};

// The first entry also serves as the fallback of serverText, so withdrawal should stay on top.
constexpr TypeName typeNames[] = {
    {TransactionType::withdrawal, u"withdrawal", u"withdrawal"},
    {TransactionType::deposit, u"deposit", u"deposit"},
    {TransactionType::codSettlement, u"cod_settlement", u"codSettlement"},
    {TransactionType::adjustment, u"adjustment", u"adjustment"},
    {TransactionType::shippingFee, u"shipping_fee", u"shippingFee"},
    {TransactionType::merchantPayout, u"merchant_payout", u"merchantPayout"},
    {TransactionType::courierCashCollection, u"courier_cash_collection", u"courierCashCollection"},
    {TransactionType::courierCashSettlement, u"courier_cash_settlement", u"courierCashSettlement"},
    {TransactionType::courierCommission, u"courier_commission", u"courierCommission"},
};

// The order must follow the values of TransactionStatus, because serverText uses the status as the
// index.
constexpr const char16_t* statusNames[] = {u"pending", u"completed", u"rejected", u"cancelled"};

}  // namespace

TransactionType TransactionTypeX::parse(const std::optional<QString>& text) {
    if (!text) return TransactionType::withdrawal;
    for (const TypeName& name : typeNames)
        if (*text == QStringView(name.server) || *text == QStringView(name.camel)) return name.type;
    return TransactionType::withdrawal;
}

QString TransactionTypeX::serverText(TransactionType type) {
    for (const TypeName& name : typeNames)
        if (name.type == type) return QString::fromUtf16(name.server);
    return QString::fromUtf16(typeNames[0].server);
}

TransactionStatus TransactionStatusX::parse(const std::optional<QString>& text) {
    // Pending is left out because it is the fallback below; an empty optional equals none of these
    // texts and ends there too.
    for (const auto status : {TransactionStatus::completed, TransactionStatus::rejected, TransactionStatus::cancelled})
        if (text == serverText(status)) return status;
    return TransactionStatus::pending;
}

QString TransactionStatusX::serverText(TransactionStatus status) {
    return QString::fromUtf16(statusNames[static_cast<int>(status)]);
}

}  // namespace tarvo
