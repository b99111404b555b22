/*
 * Reads the settlement figures of one courier runsheet. An answer that is not marked found gives a
 * zero preview with just its blockers, and a found one fills the figures field by field. The
 * amounts are the backend's own: net cash and variance are not recomputed here, so they need not
 * agree with the other fields if the answer itself does not.
 */
#include "features/money/data/models/runsheet_settlement_preview.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

namespace {

// Shared by the found and the not-found path, so both read the blockers alike.
QList<SettlementBlocker> blockersOf(const FinanceFields& fields) {
    return fields.list<SettlementBlocker>("blockers", &SettlementBlocker::fromJson);
}

}  // namespace

RunsheetSettlementPreview RunsheetSettlementPreview::fromJsonSafe(const Json& value) {
    const FinanceFields fields(value);
    // The blockers are kept even without figures, because a code such as "not_visible" can say why
    // there are none.
    if (!fields.flag("found")) return RunsheetSettlementPreview().copyWithBlockers(blockersOf(fields));
    RunsheetSettlementPreview preview;
    preview.found = true;
    preview.runsheetId = fields.count("runsheet_id");
    preview.courierId = fields.text("courier_id");
    preview.courierName = fields.text("courier_name");
    preview.courierPhone = fields.text("courier_phone");
    preview.status = fields.text("status");
    // An empty time means the accounting is still open, which is what isClosed tests.
    preview.accountingClosedAt = fields.time("accounting_closed_at");
    preview.shipmentCount = fields.count("shipment_count");
    preview.deliveredCount = fields.count("delivered_count");
    preview.partialCount = fields.count("partial_count");
    preview.returnedCount = fields.count("returned_count");
    preview.rescheduledCount = fields.count("rescheduled_count");
    preview.unreceivedCount = fields.count("unreceived_count");
    preview.expectedCod = fields.amount("expected_cod");
    preview.collectedCodLedger = fields.amount("collected_cod_ledger");
    preview.commissionAmount = fields.amount("commission_amount");
    preview.existingCommission = fields.amount("existing_commission");
    preview.autoCommission = fields.amount("auto_commission");
    // A missing or unknown mode gives false, just like a mode that is known but different.
    preview.commissionByApprovedAttempts = fields.text("commission_mode") == u"approved_attempts"_s;
    preview.pendingAttempts = fields.count("pending_attempts");
    preview.courierPayable = fields.amount("courier_payable");
    // This must come after expectedCod is set, since it reads that member. With "expected_cod" 900
    // and no "expected_cash_cod" the result is 900, while an explicit 0 stays 0.
    preview.expectedCashCod = fields.has("expected_cash_cod") ? fields.amount("expected_cash_cod") : preview.expectedCod;
    preview.expectedInstapayCod = fields.amount("expected_instapay_cod");
    preview.expectedVodafoneCod = fields.amount("expected_vodafone_cod");
    preview.expectedDigitalCod = fields.amount("expected_digital_cod");
    preview.verifiedDigitalCod = fields.amount("verified_digital_cod");
    preview.pendingDigitalVerifications = fields.count("pending_digital_verifications");
    preview.expectedNetCash = fields.amount("expected_net_cash");
    preview.settledCash = fields.amount("settled_cash");
    preview.variance = fields.amount("variance");
    preview.pendingReturnItems = fields.count("pending_return_items");
    preview.courierWalletBalance = fields.amount("courier_wallet_balance");
    preview.canSettle = fields.flag("can_settle");
    preview.canCloseReturns = fields.flag("can_close_returns");
    preview.isOperator = fields.flag("is_operator");
    preview.blockers = blockersOf(fields);
    return preview;
}

// Works on a copy and leaves this preview as it was; the list arrives by value, so it can be moved
// in without a second copy.
RunsheetSettlementPreview RunsheetSettlementPreview::copyWithBlockers(QList<SettlementBlocker> replacement) const {
    RunsheetSettlementPreview copy = *this;
    copy.blockers = std::move(replacement);
    return copy;
}

}  // namespace tarvo
