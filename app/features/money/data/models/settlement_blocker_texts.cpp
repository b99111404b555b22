/*
 * Turns a blocker's code into a sentence for the user. The table pairs each code with its Arabic
 * and English text, and localizedMessage looks the code up, picks the language and puts the count
 * or the amount in place of %1. A code that is not in the table is shown after a general prefix.
 */
#include "core/localization/app_currency.h"
#include "core/localization/app_locale_registry.h"
#include "features/money/data/models/coded_text.h"
#include "features/money/data/models/settlement_blocker.h"

namespace tarvo {

namespace {

// %1 is the blocker's count or amount, for the codes that carry one.
constexpr CodedText blockerTexts[] = {
    {u"not_visible", u"الشيت مش متاح لحسابك، أو تبع شركة تانية",
     u"Runsheet is not visible to your account or belongs to another tenant"},
    {u"role_denied", u"صلاحيتك متسمحش بتقفيل الشيتات", u"Your role does not permit closing runsheet settlements"},
    {u"no_shipments", u"الشيت مفيهوش ولا شحنة", u"Runsheet does not contain any shipments"},
    {u"foreign_company_shipment", u"الشيت فيه %1 شحنة تبع شركة تانية",
     u"Runsheet contains %1 shipments belonging to another tenant"},
    {u"courier_missing", u"مندوب الشيت مش موجود", u"Assigned courier record was not found"},
    {u"courier_other_company", u"مندوب الشيت تبع شركة تانية", u"Assigned courier belongs to another tenant"},
    {u"already_settled", u"الشيت اتقفل قبل كده بمبلغ %1", u"Settlement already closed with amount %1"},
    {u"runsheet_not_active", u"الشيت مش في التوصيل دلوقتي", u"Runsheet is not in an active delivery state"},
    {u"unprocessed_returns", u"%1 مرتجع أو خط لسه ما اتستلمش في المخزن",
     u"%1 returned/linehaul parcels pending warehouse intake"},
    {u"settlement_variance", u"فيه فرق في التسوية: %1", u"Settlement variance: %1"},
    {u"pending_attempt_approvals", u"%1 محاولة مستنية الإدارة أو الحسابات تعتمدها أو ترفضها",
     u"%1 delivery attempts pending management/finance approval"},
    {u"pending_digital_verifications", u"%1 تحويل إنستاباي أو فودافون كاش لازم الحسابات تراجعه قبل التقفيل",
     u"%1 InstaPay/Vodafone Cash transfer(s) pending finance verification before closing"},
    {u"custody_ledger_mismatch", u"الكاش المسجل مش مطابق للشحنات المسلمة",
     u"Recorded ledger COD does not match settlement basis"},
};

// Decides which member replaces %1. A new code whose text shows money must be added here, or its
// message would show the count, which is 0 when absent.
bool carriesAmount(const QString& code) { return code == u"already_settled"_s || code == u"settlement_variance"_s; }

}  // namespace

QString SettlementBlocker::localizedMessage(std::optional<bool> isEn) const {
    // An explicit choice wins over the interface language; the same flag later formats the money,
    // so figure and sentence agree.
    const bool english = isEn.value_or(AppLocaleRegistry::isEn());
    if (const CodedText* text = findCodedText(blockerTexts, code)) {
        const QString message = text->text(english);
        // Texts without a placeholder leave here, since QString::arg warns when there is nothing
        // to replace.
        if (!message.contains(u"%1"_s)) return message;
        // For example, "unprocessed_returns" with a count of 3 gives "3 returned/linehaul parcels
        // pending warehouse intake".
        const QString figure = carriesAmount(code) ? AppCurrency::format(amount.value_or(0), {.isEn = english})
                                                   : QString::number(count.value_or(0));
        return message.arg(figure);
    }
    return (english ? u"Settlement blocker: "_s : u"سبب مانع التقفيل: "_s) + code;
}

}  // namespace tarvo
