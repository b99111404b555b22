/*
 * Turns the loosely typed Json of the ledger page into the strings and totals its cards show.
 * FinanceFields does the reading and orDash fills the gaps, so an incomplete record still gives a
 * readable line. Nothing is cached: the language is looked up on each call, and a caller gets the
 * new wording by calling again.
 */
#include "features/finance/presentation/accounting/accounting_ledger_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/finance/presentation/accounting/admin_accounting_texts.h"
#include "features/money/data/models/finance_fields.h"

#include <QtCore/QHash>

namespace tarvo {

namespace {

QString orDash(const QString& text) { return text.isEmpty() ? u"-"_s : text; }

}  // namespace

QString ledgerEntryTypeLabel(const QString& type) {
    // Built on each call on purpose of language: a static table would keep the labels of the
    // language first used.
    const QHash<QString, QString> labels{
        {u"cod_collected"_s, trText(u"تحصيل كاش"_s, u"Cash collection"_s)},
        {u"shipping_fee"_s, trText(u"خصم شحن"_s, u"Shipping fee"_s)},
        {u"return_fee"_s, trText(u"خصم مرتجع"_s, u"Return fee"_s)},
        {u"courier_settlement"_s, trText(u"تسوية مندوب"_s, u"Courier settlement"_s)},
        {u"courier_commission"_s, trText(u"عمولة مندوب"_s, u"Courier commission"_s)},
        {u"merchant_payout"_s, trText(u"مستحقات تاجر"_s, u"Merchant payout"_s)},
        {u"adjustment"_s, trText(u"تسوية"_s, u"Adjustment"_s)},
        {u"daily_closing"_s, trText(u"تقفيل يومية"_s, u"Close Day"_s)},
    };
    // The type itself is the fallback, so "refund", which has no row, comes back as "refund".
    return labels.value(type, type);
}

// Entries of 100 debit, 60 credit and "15.5" debit give 115.5 debit and 60 credit; an empty list
// gives 0 for both.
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

QString dailyClosingTitle(const Json& closing) {
    return trText(u"يومية "_s, u"Day "_s) + orDash(FinanceFields(closing).text("closing_date"));
}

// `closed` is written unconditionally and must not be null. The match is exact, so "Closed" counts
// as not closed and is returned as it came.
QString dailyClosingStatus(const Json& closing, bool* closed) {
    const QString status = FinanceFields(closing).text("status");
    *closed = status == u"closed";
    return *closed ? trText(u"مقفلة"_s, u"Closed"_s) : status;
}

QString custodyReceiptSubtitle(const Json& receipt, const QString& amount) {
    const Json* given = FinanceFields(receipt).object("courier");
    // Without a courier object an empty one stands in, and name and phone both read "-".
    const Json courier = given ? *given : Json::object();
    const FinanceFields fields(courier);
    return orDash(fields.text("full_name")) + u" · "_s + orDash(fields.text("phone")) + u'\n' +
           trText(u"المبلغ: "_s, u"Amount: "_s) + amount + u" · "_s + accountingTime(receipt, "issued_at");
}

}  // namespace tarvo
