#include "features/finance/presentation/accounting/admin_accounting_texts.h"

#include "core/utils/iso_date_time.h"
#include "features/finance/presentation/shared/finance_tones.h"
#include "features/money/data/models/finance_fields.h"
#include "features/money/data/models/financial_transaction.h"
#include "features/money/data/models/transaction_type.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>

namespace tarvo {

namespace {

QString pickLanguage(bool isEn, const QString& ar, const QString& en) { return isEn ? en : ar; }

// The text of `object[key]`, "" when it is not an object.
QString nestedText(const Json& object, const char* key, const char* field) {
    const Json* nested = FinanceFields(object).object(key);
    return nested ? FinanceFields(*nested).text(field) : QString();
}

QString firstGiven(std::initializer_list<QString> texts, const QString& fallback) {
    for (const QString& text : texts)
        if (!text.isEmpty()) return text;
    return fallback;
}

}  // namespace

QString accountingTypeLabel(const QString& type) {
    static const QHash<QString, QString> labels{
        {u"courier_cash_collection"_s, u"تحصيل مندوب"_s}, {u"courier_cash_settlement"_s, u"تسوية عهدة"_s},
        {u"courier_commission"_s, u"عمولة مندوب"_s},      {u"shipping_fee"_s, u"خصم شحن"_s},
        {u"merchant_payout"_s, u"مستحق تاجر"_s},         {u"cod_settlement"_s, u"تسوية تحصيل"_s},
        {u"withdrawal"_s, u"سحب"_s},                      {u"deposit"_s, u"إيداع"_s},
    };
    return labels.value(type, type);
}

QString accountingStatusLabel(const QString& status) {
    static const QHash<QString, QString> labels{{u"pending"_s, u"معلق"_s},
                                                {u"completed"_s, u"مكتمل"_s},
                                                {u"rejected"_s, u"مرفوض"_s},
                                                {u"cancelled"_s, u"ملغي"_s}};
    return labels.value(status, status);
}

quint32 accountingStatusTone(const QString& status) {
    if (status == u"completed" || status == u"paid") return FinanceTone::green;
    if (status == u"failed" || status == u"rejected") return FinanceTone::red;
    return FinanceTone::amber;
}

QString pendingRequestTitle(const FinancialTransaction& request, bool isEn) {
    QString asked;
    switch (request.type) {
    case TransactionType::deposit: asked = pickLanguage(isEn, u"إيداع"_s, u"Credit"_s); break;
    case TransactionType::withdrawal: asked = pickLanguage(isEn, u"صرف مستحقات"_s, u"Payout"_s); break;
    default: asked = accountingTypeLabel(TransactionTypeX::serverText(request.type)); break;
    }
    return u"طلب "_s + asked;
}

QString pendingRequestSubtitle(const FinancialTransaction& request, bool isEn, const QString& amount) {
    const QString account = request.merchantName && !request.merchantName->isEmpty() ? *request.merchantName
                            : request.courierName && !request.courierName->isEmpty() ? *request.courierName
                                                                                      : u"الحساب مش متاح"_s;
    return pickLanguage(isEn, u"الحساب"_s, u"Account"_s) + u": "_s + account + u'\n' + pickLanguage(isEn, u"المبلغ"_s, u"Amount"_s) +
           u": "_s + amount;
}

QString accountingInvoiceTitle(const Json& invoice) {
    const QString merchant = firstGiven(
        {nestedText(invoice, "merchant", "store_name"), nestedText(invoice, "merchant", "full_name")}, u"تاجر"_s);
    return FinanceFields(invoice).text("invoice_number") + u" · "_s + merchant;
}

QString accountingInvoiceSubtitle(const Json& invoice, const QString& netPayout) {
    const FinanceFields fields(invoice);
    return u"الفترة: "_s + fields.text("period_start") + u" لحد "_s + fields.text("period_end") + u'\n' +
           u"الشحنات: "_s + fields.text("shipments_count") + u" · صافي المستحق: "_s + netPayout;
}

QString accountingTransactionTitle(const Json& transaction, const QString& amount) {
    return accountingTypeLabel(FinanceFields(transaction).text("type")) + u" · "_s + amount;
}

QString accountingTransactionSubtitle(const Json& transaction) {
    const QString whose = firstGiven({nestedText(transaction, "merchant", "store_name"),
                                      nestedText(transaction, "merchant", "full_name"),
                                      nestedText(transaction, "courier", "full_name")},
                                     u"-"_s);
    return whose + u'\n' + accountingTime(transaction, "created_at");
}

QString accountingTime(const Json& object, const char* key) {
    const Json* value = object.is_object() && object.contains(key) ? &object[key] : nullptr;
    if (!value || !value->is_string()) return u"-"_s;
    const std::optional<QDateTime> time = parseIsoDateTime(value->get<QString>());
    return time ? QLocale::c().toString(time->toLocalTime(), u"yyyy/MM/dd HH:mm"_s) : u"-"_s;
}

}  // namespace tarvo
