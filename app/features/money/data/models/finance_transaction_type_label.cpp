/*
 * Translates transaction type codes into labels by searching a fixed table.
 */
#include "features/money/data/models/finance_transaction_type_label.h"

#include "features/money/data/models/coded_text.h"

namespace tarvo {

namespace {

// Each row is code, Arabic, English. The search stops at the first match, so a repeated code would
// leave its later row unused.
constexpr CodedText typeLabels[] = {
    {u"courier_cash_collection", u"تحصيل كاش من العميل", u"Consignee COD Collection"},
    {u"courier_cash_settlement", u"تسليم عهدة المندوب", u"Courier Custody Handover"},
    {u"courier_commission", u"عمولة مندوب", u"Courier Commission"},
    {u"merchant_payout", u"صرف مستحقات تاجر", u"Merchant Payout"},
    {u"cod_settlement", u"تسوية تحصيل", u"COD Settlement"},
    {u"shipping_fee", u"رسوم شحن", u"Shipping Fee"},
    {u"withdrawal", u"طلب سحب", u"Withdrawal Request"},
    {u"deposit", u"إيداع", u"Deposit"},
    {u"adjustment", u"تسوية يدوية", u"Manual Adjustment"},
};

}  // namespace

QString financeTransactionTypeLabel(const QString& type, bool isEn) {
    const CodedText* label = findCodedText(typeLabels, type);
    // Matching is exact: "deposit" in English gives "Deposit", while "DEPOSIT" comes back as it
    // is, so a new backend code still shows something.
    return label ? label->text(isEn) : type;
}

}  // namespace tarvo
