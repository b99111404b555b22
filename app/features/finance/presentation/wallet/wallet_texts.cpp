/*
 * Gives the wallet its words and signs, all worked out from the arguments and the language in
 * force. The viewer matters twice: it decides whether a type counts as money in, and which name
 * that type gets. Callers ask walletTransactionIsPositive() first and pass its answer to
 * walletSignedAmount(), which does not work out the direction itself.
 */
#include "features/finance/presentation/wallet/wallet_texts.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"

namespace tarvo {

QString languagePick(const QString& ar, const QString& en) { return AppLocaleRegistry::isEn() ? en : ar; }

bool walletTransactionIsPositive(TransactionType type, WalletViewer viewer) {
    using T = TransactionType;
    // Types not listed for a viewer are money out. Withdrawal, adjustment, shippingFee and
    // courierCashSettlement are listed for none, while merchantPayout is money in for the merchant
    // alone.
    switch (viewer) {
        case WalletViewer::courier:
            return type == T::courierCashCollection || type == T::courierCommission;
        case WalletViewer::merchant:
            return type == T::deposit || type == T::codSettlement || type == T::merchantPayout;
        case WalletViewer::other:
            return type == T::deposit || type == T::codSettlement || type == T::courierCashCollection ||
                   type == T::courierCommission;
    }
    return false;
}

QString walletTransactionTypeText(TransactionType type, WalletViewer viewer) {
    using T = TransactionType;
    // Two separate flags, as `other` sets neither and so takes the second text of every pair
    // below.
    const bool merchant = viewer == WalletViewer::merchant;
    // Anyone else reads the courier's words for settlements, fees and payouts, and the merchant's for
    // the courier's own cash.
    const bool courierWords = viewer == WalletViewer::courier;
    switch (type) {
        case T::withdrawal:
            return languagePick(u"صرف مستحقات"_s, u"Payout"_s);
        case T::deposit:
            return languagePick(u"إيداع"_s, u"Credit"_s);
        case T::codSettlement:
            return merchant ? trText(u"تسوية مبلغ تحصيل"_s, u"COD Settlement Credit"_s)
                            : languagePick(u"توريد التحصيل النقدي"_s, u"COD Remittance"_s);
        case T::adjustment:
            return trText(u"تسوية حساب"_s, u"Account Adjustment"_s);
        case T::shippingFee:
            return merchant ? trText(u"خصم مصاريف الشحن"_s, u"Shipping Fee Deduction"_s)
                            : trText(u"رسوم شحن"_s, u"Shipping Fee"_s);
        case T::merchantPayout:
            return merchant ? trText(u"مستحقاتي المصروفة"_s, u"Released Payout"_s)
                            : trText(u"مدفوعات تاجر"_s, u"Merchant Payout"_s);
        case T::courierCashCollection:
            return courierWords ? trText(u"كاش من العميل"_s, u"Consignee COD Collection"_s)
                                : trText(u"تحصيل كاش"_s, u"COD Collection"_s);
        case T::courierCashSettlement:
            return courierWords ? trText(u"توريد الكاش للشركة"_s, u"Custody Handover to Hub"_s)
                                : trText(u"تسوية كاش"_s, u"Cash Custody Settlement"_s);
        case T::courierCommission:
            return courierWords ? trText(u"عمولتي"_s, u"Delivery Commission"_s)
                                : trText(u"عمولة مندوب"_s, u"Courier Commission"_s);
    }
    // A value outside the cases is named like a withdrawal.
    return languagePick(u"صرف مستحقات"_s, u"Payout"_s);
}

QString walletTransactionDate(const QDateTime& createdAt) {
    // Converted to local time before the day is taken: 22:30 UTC on 30 April is already 1 May at
    // UTC+3. Month and day are not padded, and an invalid time gives "0-0-0".
    const QDate day = createdAt.toLocalTime().date();
    return u"%1-%2-%3"_s.arg(day.year()).arg(day.month()).arg(day.day());
}

QString walletSignedAmount(double amount, bool positive) {
    // The sign comes from the direction alone and the amount reaches the formatter unchanged: 1250
    // with positive false gives "- " and then the formatted 1250.
    return (positive ? u"+ "_s : u"- "_s) + AppCurrency::format(amount, {.isEn = AppLocaleRegistry::isEn()});
}

}  // namespace tarvo
