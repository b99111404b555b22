#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One reason the backend gives why a runsheet cannot be settled yet. The codes it sends: "not_visible",
// "role_denied", "no_shipments", "foreign_company_shipment" (count), "courier_missing",
// "courier_other_company", "already_settled" (amount), "runsheet_not_active", "unprocessed_returns"
// (count), "settlement_variance" (amount), "pending_attempt_approvals" (count),
// "pending_digital_verifications" (count), "custody_ledger_mismatch".
struct SettlementBlocker {
    QString code;
    std::optional<qint64> count;
    std::optional<double> amount;

    // The code as text ("" when missing); no count when "count" is missing or null; the amount is the
    // first present of "variance", "settled_cash" and "collected_cod_ledger", none when all are absent.
    static SettlementBlocker fromJson(const Json& object);

    // The message in English or Arabic (by default the interface language), with the count or the
    // amount (0 when absent, the amount as money) where the code carries one; an unknown code, the empty
    // one included, reads "Settlement blocker: " and the code.
    QString localizedMessage(std::optional<bool> isEn = std::nullopt) const;

    friend bool operator==(const SettlementBlocker&, const SettlementBlocker&) = default;
};

}  // namespace tarvo
