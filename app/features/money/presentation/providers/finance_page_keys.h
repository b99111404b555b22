#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The keys of the money lists' cached pages. Pages count from 0; a filter that is none, or empty, is
// not sent.

struct RunsheetSettlementPageKey {
    int page = 0;
    std::optional<QString> state;
    friend bool operator==(const RunsheetSettlementPageKey&, const RunsheetSettlementPageKey&) = default;
};

struct MerchantInvoicesPageKey {
    std::optional<QString> merchantId;  // for a merchant always the merchant's own id
    int page = 0;
    std::optional<QString> state;
    friend bool operator==(const MerchantInvoicesPageKey&, const MerchantInvoicesPageKey&) = default;
};

struct MerchantInvoiceDetailKey {
    QString invoiceId;
    int page = 0;  // of the invoice's lines
    friend bool operator==(const MerchantInvoiceDetailKey&, const MerchantInvoiceDetailKey&) = default;
};

struct FinanceTransactionsPageKey {
    std::optional<QString> courierId;
    std::optional<QString> merchantId;
    int page = 0;
    std::optional<QString> shipmentId;
    std::optional<QString> type;
    friend bool operator==(const FinanceTransactionsPageKey&, const FinanceTransactionsPageKey&) = default;
};

inline size_t qHash(const RunsheetSettlementPageKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.page, key.state.value_or(QString()), key.state.has_value());
}
inline size_t qHash(const MerchantInvoicesPageKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.merchantId.value_or(QString()), key.merchantId.has_value(), key.page,
                      key.state.value_or(QString()), key.state.has_value());
}
inline size_t qHash(const MerchantInvoiceDetailKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.invoiceId, key.page);
}
// Keys that differ only in a none against an empty filter share a hash; == tells them apart.
inline size_t qHash(const FinanceTransactionsPageKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.courierId.value_or(QString()), key.merchantId.value_or(QString()), key.page,
                      key.shipmentId.value_or(QString()), key.type.value_or(QString()));
}

}  // namespace tarvo
