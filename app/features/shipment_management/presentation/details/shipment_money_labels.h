#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct MerchantSettlementState;
struct Shipment;

// How the money card of the shipment details page names the backend's codes; an empty code reads
// "Unspecified", an unknown one is shown as it is.
QString custodyTypeLabel(const QString& code);
QString moneyStateLabel(const QString& code);
// Where the merchant's settlement of the shipment stands: loading, on no invoice yet (for a shipment
// whose money is final: delivered, partly delivered or returned), or the invoice's stage and number.
QString settlementLabel(const Shipment& shipment, const std::optional<MerchantSettlementState>& state, bool loading);

}  // namespace tarvo
