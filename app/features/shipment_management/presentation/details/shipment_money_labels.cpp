/*
 * Turns the backend's custody and money codes, and the merchant's settlement, into text in the
 * current language. The functions keep no state, so a caller gets another language by calling them
 * again. The two code labels are plain lookups, while settlementLabel() works by precedence:
 * loading first, then a missing settlement, then the invoice's stage.
 */
#include "features/shipment_management/presentation/details/shipment_money_labels.h"

#include "core/localization/app_localization_context.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

namespace {

// Only picks the wording for a shipment without a settlement; once there is one, the shipment's
// status is not looked at.
bool moneyIsFinal(ShipmentStatus status) {
    using S = ShipmentStatus;
    return status == S::delivered || status == S::partialDelivered || status == S::returned ||
           status == S::returnInWarehouse || status == S::returnedToMerchant;
}

}  // namespace

// The match is exact and case-sensitive: "courier" gets its label, while "Courier" falls through
// and is returned unchanged.
QString custodyTypeLabel(const QString& code) {
    if (code == u"courier") return trText(u"حيازة مندوب (مع المندوب)"_s, u"Courier Custody (With Courier)"_s);
    if (code == u"warehouse") return trText(u"داخل المخزن"_s, u"In Warehouse"_s);
    if (code == u"customer") return trText(u"سلمت للعميل"_s, u"Delivered to Consignee"_s);
    if (code == u"returns") return trText(u"قسم المرتجعات"_s, u"Returns Department"_s);
    if (code == u"merchant_or_created") return trText(u"عند التاجر / لم تستلم بعد"_s, u"With Merchant / Not Picked Up"_s);
    if (code.isEmpty()) return trText(u"غير محدد"_s, u"Unspecified"_s);
    return code;
}

QString moneyStateLabel(const QString& code) {
    if (code == u"cod_collected_pending_or_settled")
        return trText(u"التحصيل متسجل (مستني التسوية أو اتسوى)"_s,
                      u"Collection recorded (waiting for settlement or settled)"_s);
    if (code == u"shipping_fee_due_or_charged")
        return trText(u"رسوم إرجاع مستحقة على التاجر"_s, u"Return Fee Due / Charged to Merchant"_s);
    if (code == u"paid") return trText(u"مدفوعة مقدما"_s, u"Prepaid"_s);
    if (code == u"crdt") return trText(u"تحصيل آجل (CRDT)"_s, u"Credit Billing (CRDT)"_s);
    if (code == u"pending_collection") return trText(u"لسه متحصلش من العميل"_s, u"Pending Collection from Consignee"_s);
    if (code.isEmpty()) return trText(u"غير محدد"_s, u"Unspecified"_s);
    return code;
}

QString settlementLabel(const Shipment& shipment, const std::optional<MerchantSettlementState>& state, bool loading) {
    // Loading wins even when a state is passed along with it.
    if (loading) return trText(u"جاري التحميل…"_s, u"Loading…"_s);
    // With no state, a delivered shipment reads "Not linked to invoice yet", and one that is
    // outForDelivery reads "Not applicable yet".
    if (!state)
        return moneyIsFinal(shipment.status) ? trText(u"غير مرتبطة بفاتورة بعد"_s, u"Not linked to invoice yet"_s)
                                             : trText(u"لا تنطبق بعد"_s, u"Not applicable yet"_s);
    // The switch has no default, so a compiler can warn about an unhandled stage. One added
    // without a case would fall out of the switch and read as settled and paid.
    switch (state->stage) {
    case MerchantSettlementStage::invoiceIssued:
        return trText(u"على فاتورة لسه بتتقفل ("_s, u"Linked to Pending Settlement ("_s) + state->invoiceNumber + u")"_s;
    // Invoice number 70 at this stage gives "Confirmed & Ready for Payout (70)".
    case MerchantSettlementStage::merchantConfirmed:
        return trText(u"مؤكدة وجاهزة للصرف ("_s, u"Confirmed & Ready for Payout ("_s) + state->invoiceNumber + u")"_s;
    case MerchantSettlementStage::paid: break;
    }
    return trText(u"مسواة ومصروفة ("_s, u"Settled & Paid ("_s) + state->invoiceNumber + u")"_s;
}

}  // namespace tarvo
