/*
 * Maps a status string to the icon, colour and texts of the approval card. The function keeps no
 * state of its own: it trims its two text inputs, tests the known statuses one after another and
 * returns at the first match. Texts are chosen through trText during the call, so a caller has to
 * call again after a language change.
 */
#include "features/auth/presentation/screens/courier_approval_status.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/widgets/icons/app_glyph.h"

namespace tarvo {

// Comparison is exact and case-sensitive: "approved" matches, while "Approved" drops through to
// the general answer at the end.
CourierApprovalStatusView courierApprovalStatusView(const QString& status, const QString& companyName,
                                                    const QString& rejectionReason) {
    const QString refresh = trText(u"تحديث حالة الطلب"_s, u"Refresh Status"_s);
    const QString name = companyName.trimmed();
    const QString reason = rejectionReason.trimmed();
    // A given reason replaces the whole standard message, shown as received apart from trimming. A
    // reason of only spaces counts as empty and gives the advice to contact the company.
    if (status == u"rejected")
        return {AppGlyph::errorCircle, AppPalette::red500, trText(u"تم رفض طلب الانضمام"_s, u"Application Declined"_s),
                reason.isEmpty()
                    ? trText(u"كلم إدارة شركة الشحن تعرف سبب الرفض أو تعدل بياناتك."_s,
                             u"Please contact the shipping company to review the decision or update your details."_s)
                    : reason,
                refresh};
    // This label announces entry to the app, matching the caller's branch for the same string;
    // renaming the status means changing both places.
    if (status == u"approved")
        return {
            AppGlyph::checkCircle, AppPalette::emerald500,
            trText(u"تمت الموافقة على طلبك"_s, u"Application Approved"_s),
            trText(u"حسابك بقى جاهز تشتغل مندوب توصيل."_s, u"Your courier account is active and ready for dispatch."_s),
            trText(u"الدخول للتطبيق"_s, u"Continue to App"_s)};
    if (status == u"signed_out")
        return {
            AppGlyph::info, AppPalette::amber500, trText(u"تم إرسال طلب الانضمام"_s, u"Application Submitted"_s),
            trText(
                u"طلبك اتسجل. إدارة شركة الشحن هتراجع بياناتك قبل ما تفعل حسابك."_s,
                u"Your application has been submitted. The shipping company will review your details before activating your courier account."_s),
            trText(u"تسجيل الدخول"_s, u"Sign In"_s)};
    if (status == u"error")
        return {
            AppGlyph::info, AppPalette::amber500, trText(u"مش قادرين نحدث حالة طلبك"_s, u"Unable to Refresh Status"_s),
            trText(u"اتأكد من النت وجرب تاني."_s, u"Please check your internet connection and try again."_s), refresh};
    // The name fits each sentence differently. With " ABC " the Arabic text puts "(ABC)" after its
    // fixed phrase, while the English one begins "ABC is currently reviewing". With no name, as
    // for a signed-out applicant, the brackets vanish and English begins "The shipping company".
    if (status == u"pending")
        return {AppGlyph::info, AppPalette::amber500, trText(u"طلبك تحت المراجعة"_s, u"Application Under Review"_s),
                trText(u"شركة الشحن"_s + (name.isEmpty() ? QString() : u" ("_s + name + u")"_s) +
                           u" بتراجع بياناتك دلوقتي. هتقدر تستلم شحنات أول ما الطلب يتعتمد."_s,
                       (name.isEmpty() ? u"The shipping company"_s : name) +
                           u" is currently reviewing your application. Manifest access will unlock once approved."_s),
                refresh};
    // Catches "unknown" and every unlisted status, so the card always has complete texts and a
    // refresh label.
    return {
        AppGlyph::info, AppPalette::amber500, trText(u"حالة طلب الانضمام"_s, u"Application Status"_s),
        trText(u"حساب المندوب الجديد لازم إدارة شركة الشحن توافق عليه الأول."_s,
               u"New courier accounts require approval from the shipping company before dispatch access is granted."_s),
        refresh};
}

}  // namespace tarvo
