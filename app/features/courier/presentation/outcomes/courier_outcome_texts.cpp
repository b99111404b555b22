/*
 * Builds the courier's messages, labels and chips that carry a value, in Arabic and English, with
 * trText choosing between the two. Amounts and currency names come from a currency context made
 * anew at each call, so a string already built does not follow a later change of language or
 * currency.
 */
#include "features/courier/presentation/outcomes/courier_outcome_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"

namespace tarvo {

QString courierScanMissMessage(const QString& code) {
    return trText(u"البوليصة "_s + code + u" ليست ضمن توصيلاتك الحالية"_s,
                  u"Waybill "_s + code + u" is not in your active deliveries"_s);
}

// The cast to double keeps the fraction: 1,572,864 bytes give "1.5", and 10,000 bytes round down
// to "0.0". QString::number writes a decimal point whatever the locale.
QString courierPhotoMegabytes(qint64 bytes) { return QString::number(double(bytes) / 1024 / 1024, 'f', 1); }

QString courierCompressedPhotoLine(qint64 bytes) {
    const QString size = courierPhotoMegabytes(bytes);
    return trText(u"تم ضغط الصورة إلى "_s + size + u" ميجابايت"_s, u"Compressed image size: "_s + size + u" MB"_s);
}

QString courierConfirmDeliveryMessage(double amount) {
    const QString money = AppCurrencyBuildContext().formatMoney(amount);
    return trText(u"متأكد إنك سلمت الشحنة وحصلت "_s + money + u"؟"_s,
                  u"Confirm delivery and collection of "_s + money + u"?"_s);
}

QString courierRefusalAmountLabel() {
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    return trText(u"المبلغ المحصل عند الرفض (0 أو رسوم الشحن "_s + currency + u")"_s,
                  u"Collected on Refusal (0 or shipping fee in "_s + currency + u")"_s);
}

// The zero is fixed text beside the currency label, not an amount passed through formatMoney.
QString courierRefusedNoCollectionChip() {
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    return trText(u"0 "_s + currency + u" (مرفوض بدون تحصيل)"_s, u"0 "_s + currency + u" (Refused — No Collection)"_s);
}

QString courierShippingFeeOnlyChip(double shippingCost) {
    const QString money = AppCurrencyBuildContext().formatMoney(shippingCost);
    return trText(u"تحصيل رسوم الشحن فقط ("_s + money + u")"_s, u"Shipping Fee Only ("_s + money + u")"_s);
}

// A recorded count of 0 is printed as "0"; just a missing value reads as unrecorded.
QString courierOriginalQuantityLine(std::optional<qint64> originalCount) {
    const QString count = originalCount ? QString::number(*originalCount) : trText(u"مش متسجل"_s, u"Unrecorded"_s);
    return trText(u"عدد القطع الأصلي: "_s + count + u". القطع اللي متسلمتش ترجع للشركة"_s,
                  u"Original quantity: "_s + count + u". Undelivered items go back to the hub"_s);
}

}  // namespace tarvo
