#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// How far a shipment's merchant payout has come, in this order.
enum class MerchantSettlementStage { invoiceIssued, merchantConfirmed, paid };

// The settlement of one shipment for its merchant, from the invoice that carries it.
struct MerchantSettlementState {
    MerchantSettlementStage stage = MerchantSettlementStage::invoiceIssued;
    QString invoiceId;
    QString invoiceNumber;
    double shipmentNetPayout = 0;
    double invoiceNetPayout = 0;
    std::optional<QDateTime> invoiceCreatedAt;

    // An item with "shipment_id", "net_payout" and "invoice" (an object; anything else counts as an
    // empty invoice). Paid once the invoice has a payout or payment time or the status "paid",
    // confirmed once it has a merchant confirmation time. Never fails: amounts and times that do not
    // read are 0 and none.
    static MerchantSettlementState fromInvoiceItem(const Json& item);

    friend bool operator==(const MerchantSettlementState&, const MerchantSettlementState&) = default;
};

}  // namespace tarvo
