/*
 * Picks the settlement badge of a shipment through a chain of checks in which the first match
 * wins: the shipment's status, then whether a settlement state is present or still loading, then
 * the stage of that state. The later steps read the state without testing it again, so they must
 * stay below the checks for a missing one. The texts are translated when the badge is built, so a
 * language change needs a new call.
 */
#include "features/shipment_management/presentation/list/merchant_settlement_visual.h"

#include "core/localization/app_currency_build_context.h"
#include "core/theme/app_palette.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

// A status not listed here, including one added later, counts as not eligible through the default
// branch.
bool MerchantSettlementVisual::isEligible(const Shipment& shipment) {
    switch (shipment.status) {
    case ShipmentStatus::delivered:
    case ShipmentStatus::partialDelivered:
    case ShipmentStatus::returned:
    case ShipmentStatus::returnInWarehouse:
    case ShipmentStatus::returnedToMerchant:
        return true;
    default:
        return false;
    }
}

MerchantSettlementVisual MerchantSettlementVisual::of(const Shipment& shipment,
                                                      const std::optional<MerchantSettlementState>& state,
                                                      bool loading) {
    // Comes first, so an ineligible shipment gets this badge even when a state is passed or
    // loading is true.
    if (!isEligible(shipment))
        return {trText(u"لم تستحق بعد"_s, u"Not Eligible Yet"_s),
                trText(u"تظهر التسوية بعد التسليم أو المرتجع."_s,
                       u"Settlement becomes available after delivery or return."_s),
                AppGlyph::info, AppPalette::slate500};
    // Loading counts only while there is no state; a reload with a known state goes on showing
    // that state.
    if (!state && loading)
        return {trText(u"فحص التسوية"_s, u"Checking Settlement"_s),
                trText(u"جاري قراءة حالة كشف حساب التاجر."_s, u"Checking merchant settlement statement status."_s),
                AppGlyph::refresh, AppPalette::sky500};
    // Loading has ended without a state, which is read as a shipment that is on no invoice yet.
    if (!state)
        return {trText(u"جاهزة للتسوية"_s, u"Ready to Settle"_s),
                trText(u"الشحنة جاهزة للإدراج في تسوية التاجر ولم تصدر في كشف بعد."_s,
                       u"Shipment is ready to be included in a merchant settlement invoice."_s),
                AppGlyph::document, AppPalette::amber500};
    // An invoice without a number is shown by its id, so the line after the label has something to
    // name it by.
    const QString invoice = state->invoiceNumber.isEmpty() ? state->invoiceId : state->invoiceNumber;
    // Shared by the three stages below. The payout has two decimals: 85.5 reads "85.50" before the
    // currency label.
    const QString base = trText(u"كشف: "_s, u"Invoice: "_s) + invoice + u"\n"_s +
                         trText(u"صافي الشحنة: "_s, u"Net Shipment Payout: "_s) +
                         QString::number(state->shipmentNetPayout, 'f', 2) + u" "_s +
                         AppCurrencyBuildContext().currencyLabel();
    switch (state->stage) {
    case MerchantSettlementStage::paid:
        // A paid invoice need not mean money went to the merchant: a net of 120 reads "Paid Out",
        // while 0 or -15 reads "Settled".
        return {
            state->invoiceNetPayout > 0 ? trText(u"تم الصرف"_s, u"Paid Out"_s) : trText(u"تمت التسوية"_s, u"Settled"_s),
            base, AppGlyph::checkCircle, AppPalette::emerald500};
    case MerchantSettlementStage::merchantConfirmed:
        return {trText(u"جاهز للصرف"_s, u"Ready for Payout"_s),
                base + u"\n"_s +
                    trText(u"التسوية معتمدة وجاهزة للصرف."_s, u"Settlement is confirmed and ready for payout."_s),
                AppGlyph::checkCircle, AppPalette::blue600};
    // Leaves the switch for the return below it, which also gives the function a result for a
    // stage without a case.
    case MerchantSettlementStage::invoiceIssued:
        break;
    }
    return {
        trText(u"في كشف التسوية"_s, u"Invoiced"_s),
        base + u"\n"_s + trText(u"صدرت التسوية للتاجر وجاهزة للصرف."_s, u"Settlement invoice issued to merchant."_s),
        AppGlyph::inbox, AppPalette::sky500};
}

}  // namespace tarvo
