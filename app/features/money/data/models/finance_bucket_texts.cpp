/*
 * Holds the Arabic and English wording of the finance home's actions and builds titles and
 * subtitles from it. Both public functions look up the kind's four phrases through textsOf and
 * pick the language; the title also puts the count in front and may put a formatted amount behind.
 * The phrases are therefore fragments whose leading and trailing spaces belong to the final
 * sentence.
 */
#include "features/money/data/models/finance_bucket_texts.h"

#include "core/localization/app_currency.h"

namespace tarvo {

namespace {

// The pointers refer to string literals, which live as long as the program, so returning this
// struct by value is cheap and leaves nothing dangling.
struct BucketTexts {
    const char16_t* titleAr;
    const char16_t* titleEn;
    const char16_t* subtitleAr;
    const char16_t* subtitleEn;
};

// Title phrases begin with a space because the count is joined directly in front. Those of kinds
// that carry an amount also end with a space, after a colon or the words for the expected net, so
// that the sum can follow directly.
BucketTexts textsOf(FinanceBucketKind kind) {
    // There is no default branch, which lets a compiler warn when a new kind has no texts here.
    switch (kind) {
    case FinanceBucketKind::custodyOutstanding:
        return {u" مندوب معاهم عهدة كاش: ", u" couriers holding cash: ", u"استلم الكاش من المناديب",
                u"Collect the cash from the couriers"};
    case FinanceBucketKind::custodyOverLimit:
        return {u" مندوب معاه كاش أكتر من المسموح", u" couriers over the cash limit",
                u"متديهمش شحنات جديدة، واستلم الكاش منهم دلوقتي", u"Give them no new shipments and collect the cash now"};
    case FinanceBucketKind::runsheetsAwaitingSettlement:
        return {u" شيت مستني التقفيل، الصافي المتوقع ", u" runsheets waiting to be settled, expected net ",
                u"اقفل الشيت بالصافي المحسوب", u"Settle the runsheet with the calculated net"};
    case FinanceBucketKind::runsheetsReturnsReceiving:
        return {u" شيت اتقفل ومرتجعاته لسه ما اتستلمتش", u" settled runsheets whose returns are not received yet",
                u"استلم المرتجعات في المخزن عشان الشيت يخلص", u"Receive the returns at the hub to finish the runsheet"};
    case FinanceBucketKind::invoicesAwaitingPayout:
        return {u" فاتورة تاجر مستنية الصرف: ", u" merchant invoices waiting for payout: ",
                u"راجع الفاتورة واصرف فلوس التاجر", u"Review the invoice and pay the merchant"};
    case FinanceBucketKind::invoicesReleasedUnpaid:
        return {u" فاتورة اتصرفت ولسه الدفع ما خلصش", u" released invoices not fully paid yet", u"كمل الدفع وسجل تاريخه",
                u"Finish the payment and record its date"};
    case FinanceBucketKind::merchantOwes:
        return {u" تاجر عليهم مديونية: ", u" merchants who owe money: ", u"حصل المديونية من التاجر",
                u"Collect what the merchant owes"};
    case FinanceBucketKind::uninvoicedMerchants:
        return {u" تاجر عندهم شحنات خلصت من غير فاتورة", u" merchants with finished shipments and no invoice",
                u"طلع فاتورة الفترة من شاشة تسوية التجار", u"Issue the period invoice from Merchant Settlements"};
    case FinanceBucketKind::returnFeePending:
        return {u" مرتجع رسومه لسه ما اتخصمتش: ", u" returns whose fee is not deducted yet: ",
                u"افحص المرتجع وقرر تخصم رسومه ولا لأ", u"Inspect the return and decide whether to charge its fee"};
    case FinanceBucketKind::pendingApproval:
        return {u" حركة مالية مستنية الاعتماد: ", u" transactions waiting for approval: ",
                u"اعتمد أو ارفض الحركات اللي مستنية", u"Approve or reject the waiting transactions"};
    }
    // Reached when the value matches none of the cases; the title is then the bare count, plus the
    // amount if one was given, and the subtitle is empty.
    return {u"", u"", u"", u""};
}

}  // namespace

QString financeBucketTitle(FinanceBucketKind kind, qint64 count, std::optional<double> amount,
                           const QString& currencyCode, bool isEn) {
    const BucketTexts texts = textsOf(kind);
    // QString::number writes plain digits without grouping in both languages, so 1234 couriers
    // over the limit give "1234 couriers over the cash limit".
    QString title = QString::number(count) + QString::fromUtf16(isEn ? texts.titleEn : texts.titleAr);
    // This tests whether an amount was given, not its size: a sum of 0 is still written, which
    // keeps a phrase ending in a colon from being left open.
    if (amount) title += AppCurrency::format(*amount, {.currencyCode = currencyCode, .isEn = isEn});
    return title;
}

QString financeBucketSubtitle(FinanceBucketKind kind, bool isEn) {
    const BucketTexts texts = textsOf(kind);
    return QString::fromUtf16(isEn ? texts.subtitleEn : texts.subtitleAr);
}

}  // namespace tarvo
