#include "features/finance/presentation/accounting/accounting_ledger_texts.h"

#include "features/finance/presentation/accounting/admin_accounting_texts.h"
#include "features/money/data/models/finance_fields.h"

#include <QtCore/QHash>

namespace tarvo {

namespace {

QString orDash(const QString& text) { return text.isEmpty() ? u"-"_s : text; }

}  // namespace

QString ledgerEntryTypeLabel(const QString& type) {
    static const QHash<QString, QString> labels{
        {u"cod_collected"_s, u"تحصيل كاش"_s},      {u"shipping_fee"_s, u"خصم شحن"_s},
        {u"return_fee"_s, u"خصم مرتجع"_s},         {u"courier_settlement"_s, u"تسوية مندوب"_s},
        {u"courier_commission"_s, u"عمولة مندوب"_s}, {u"merchant_payout"_s, u"مستحقات تاجر"_s},
        {u"adjustment"_s, u"تسوية"_s},              {u"daily_closing"_s, u"تقفيل يومية"_s},
    };
    return labels.value(type, type);
}

LedgerTotals ledgerTotals(const QList<Json>& entries) {
    LedgerTotals totals;
    for (const Json& entry : entries) {
        const FinanceFields fields(entry);
        totals.debit += fields.amount("debit");
        totals.credit += fields.amount("credit");
    }
    return totals;
}

QString ledgerEntryTitle(const Json& entry) {
    const FinanceFields fields(entry);
    return ledgerEntryTypeLabel(fields.text("entry_type")) + u" · "_s + orDash(fields.text("account_type"));
}

QString ledgerEntryDetail(const Json& entry) {
    const FinanceFields fields(entry);
    return orDash(fields.text("description")) + u" · "_s + orDash(fields.text("entry_date"));
}

QString dailyClosingTitle(const Json& closing) { return u"يومية "_s + orDash(FinanceFields(closing).text("closing_date")); }

QString dailyClosingStatus(const Json& closing, bool* closed) {
    const QString status = FinanceFields(closing).text("status");
    *closed = status == u"closed";
    return *closed ? u"مقفلة"_s : status;
}

QString custodyReceiptSubtitle(const Json& receipt, const QString& amount) {
    const Json* given = FinanceFields(receipt).object("courier");
    const Json courier = given ? *given : Json::object();
    const FinanceFields fields(courier);
    return orDash(fields.text("full_name")) + u" · "_s + orDash(fields.text("phone")) + u'\n' + u"المبلغ: "_s + amount +
           u" · "_s + accountingTime(receipt, "issued_at");
}

}  // namespace tarvo
