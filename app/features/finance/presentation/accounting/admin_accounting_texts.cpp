/*
 * Builds the display strings and status colours of accounting cards from raw server values. Public
 * functions read JSON members or a parsed request, turn missing names into fallbacks and join the
 * parts with fixed separators. Nothing is stored between calls, so a text follows a language
 * change only when its caller asks for it again. Type names share one table, which serves both the
 * interface language and a language passed in.
 */
#include "features/finance/presentation/accounting/admin_accounting_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/utils/iso_date_time.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/finance_fields.h"
#include "features/money/data/models/financial_transaction.h"
#include "features/money/data/models/transaction_type.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>

namespace tarvo {

namespace {

// Takes the language as an argument, so the pending request texts obey their caller's isEn, not
// the registry.
QString pickLanguage(bool isEn, const QString& ar, const QString& en) { return isEn ? en : ar; }

// The text of `object[key]`, "" when it is not an object.
QString nestedText(const Json& object, const char* key, const char* field) {
    // A missing nested object becomes an empty text, which firstGiven skips, so callers can list
    // candidates without testing each one.
    const Json* nested = FinanceFields(object).object(key);
    return nested ? FinanceFields(*nested).text(field) : QString();
}

// A transaction's server type by its name in the given language; an unknown type as it comes.
QString typeLabel(const QString& type, bool isEn) {
    // The language is a parameter because accountingTypeLabel passes the registry's setting while
    // pendingRequestTitle passes its caller's.
    const auto pair = [isEn](const QString& ar, const QString& en) { return isEn ? en : ar; };
    const QHash<QString, QString> labels{
        {u"courier_cash_collection"_s, pair(u"تحصيل مندوب"_s, u"Courier collection"_s)},
        {u"courier_cash_settlement"_s, pair(u"تسوية عهدة"_s, u"Custody settlement"_s)},
        {u"courier_commission"_s, pair(u"عمولة مندوب"_s, u"Courier commission"_s)},
        {u"shipping_fee"_s, pair(u"خصم شحن"_s, u"Shipping fee"_s)},
        {u"merchant_payout"_s, pair(u"مستحق تاجر"_s, u"Merchant payout"_s)},
        {u"cod_settlement"_s, pair(u"تسوية تحصيل"_s, u"COD settlement"_s)},
        {u"withdrawal"_s, pair(u"سحب"_s, u"Withdrawal"_s)},
        {u"deposit"_s, pair(u"إيداع"_s, u"Deposit"_s)},
    };
    // The type doubles as the default value, so a type missing from the table stays visible in the
    // card.
    return labels.value(type, type);
}

// The order of the list is the order of preference. The fallback is returned without a test of its
// own, so it has to be a text fit to show.
QString firstGiven(std::initializer_list<QString> texts, const QString& fallback) {
    for (const QString& text : texts)
        if (!text.isEmpty()) return text;
    return fallback;
}

}  // namespace

QString accountingTypeLabel(const QString& type) { return typeLabel(type, AppLocaleRegistry::isEn()); }

QString accountingStatusLabel(const QString& status) {
    const QHash<QString, QString> labels{{u"pending"_s, trText(u"معلق"_s, u"Pending"_s)},
                                         {u"completed"_s, trText(u"مكتمل"_s, u"Completed"_s)},
                                         {u"rejected"_s, trText(u"مرفوض"_s, u"Rejected"_s)},
                                         {u"cancelled"_s, trText(u"ملغي"_s, u"Cancelled"_s)}};
    return labels.value(status, status);
}

// Compares the raw server status, not the translated label. "pending", "cancelled" and any status
// not named here share amber.
quint32 accountingStatusTone(const QString& status) {
    if (status == u"completed" || status == u"paid") return FinanceTone::green;
    if (status == u"failed" || status == u"rejected") return FinanceTone::red;
    return FinanceTone::amber;
}

QString pendingRequestTitle(const FinancialTransaction& request, bool isEn) {
    switch (request.type) {
    case TransactionType::deposit:
        return pickLanguage(isEn, u"طلب إيداع"_s, u"Credit request"_s);
    case TransactionType::withdrawal:
        return pickLanguage(isEn, u"طلب صرف مستحقات"_s, u"Payout request"_s);
    default:
        break;
    }
    // Other types reuse the shared table, with the word order of each language: "shipping_fee"
    // gives "Shipping fee request" in English, while Arabic puts the word for request first.
    const QString asked = typeLabel(TransactionTypeX::serverText(request.type), isEn);
    return isEn ? asked + u" request"_s : u"طلب "_s + asked;
}

// A name that is present but empty counts as missing: an empty merchant name with the courier name
// "Courier A" gives "Account: Courier A" on the first line. Each optional is tested before it is
// read.
QString pendingRequestSubtitle(const FinancialTransaction& request, bool isEn, const QString& amount) {
    const QString account = request.merchantName && !request.merchantName->isEmpty() ? *request.merchantName
                            : request.courierName && !request.courierName->isEmpty()
                                ? *request.courierName
                                : pickLanguage(isEn, u"الحساب مش متاح"_s, u"Account not available"_s);
    return pickLanguage(isEn, u"الحساب"_s, u"Account"_s) + u": "_s + account + u'\n' + pickLanguage(isEn, u"المبلغ"_s, u"Amount"_s) +
           u": "_s + amount;
}

QString accountingInvoiceTitle(const Json& invoice) {
    const QString merchant =
        firstGiven({nestedText(invoice, "merchant", "store_name"), nestedText(invoice, "merchant", "full_name")},
                   trText(u"تاجر"_s, u"Merchant"_s));
    // The number is not replaced when absent; only the merchant part has a fallback.
    return FinanceFields(invoice).text("invoice_number") + u" · "_s + merchant;
}

QString accountingInvoiceSubtitle(const Json& invoice, const QString& netPayout) {
    const FinanceFields fields(invoice);
    return trText(u"الفترة: "_s, u"Period: "_s) + fields.text("period_start") + trText(u" لحد "_s, u" to "_s) +
           fields.text("period_end") + u'\n' + trText(u"الشحنات: "_s, u"Shipments: "_s) +
           fields.text("shipments_count") + trText(u" · صافي المستحق: "_s, u" · net payout: "_s) + netPayout;
}

QString accountingTransactionTitle(const Json& transaction, const QString& amount) {
    return accountingTypeLabel(FinanceFields(transaction).text("type")) + u" · "_s + amount;
}

QString accountingTransactionSubtitle(const Json& transaction) {
    // The merchant's names come before the courier's, so a transaction that carries both is shown
    // under the merchant.
    const QString whose = firstGiven({nestedText(transaction, "merchant", "store_name"),
                                      nestedText(transaction, "merchant", "full_name"),
                                      nestedText(transaction, "courier", "full_name")},
                                     u"-"_s);
    return whose + u'\n' + accountingTime(transaction, "created_at");
}

QString accountingTime(const Json& object, const char* key) {
    // The key is looked up only once the value is known to be an object that contains it, so a
    // null or a list ends in "-" as well.
    const Json* value = object.is_object() && object.contains(key) ? &object[key] : nullptr;
    if (!value || !value->is_string()) return u"-"_s;
    const std::optional<QDateTime> time = parseIsoDateTime(value->get<QString>());
    // The C locale keeps Western digits in both languages. The shift to local time can change the
    // day: 22:30 UTC on 31 January reads 02/01 00:30 in a zone two hours ahead.
    return time ? QLocale::c().toString(time->toLocalTime(), u"yyyy/MM/dd HH:mm"_s) : u"-"_s;
}

}  // namespace tarvo
