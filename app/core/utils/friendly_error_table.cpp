/*
 * Turns a backend error text into a fixed bilingual message by looking for known fragments inside
 * it. The rules are constant tables of rows, each holding its fragments, how they combine, which
 * form of the text they are compared with, and the message in both languages. friendlyTableMessage
 * makes the lower-case form once, then asks the payroll row, the status-transition reader and the
 * remaining rows in that order. The result depends on this order, because a text can satisfy
 * several rows. The tables are built on first use and not changed afterwards.
 */
#include "core/utils/friendly_error_table.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/illegal_transition_message.h"

#include <QtCore/QString>
#include <algorithm>
#include <vector>

namespace tarvo {

namespace {

// With any, one fragment is enough, which suits alternative wordings of the same failure. With
// every, all fragments must occur, in whatever order and place, which suits a sentence whose
// middle may vary.
enum class Match { any, every };
// Arabic fragments are looked for in the text as written; the others in its lower-case form.
enum class Case { lowered, asWritten };

// One rule of the table. The rows are filled by position, and ar and en have the same type, so
// swapping the two messages still compiles and shows each language the other's text.
struct FriendlyErrorRow {
    // Substrings, not whole messages or patterns. For a lowered row they must be written in lower
    // case: a capital letter here could not match, since the text has none left. The list must not
    // be empty: with every, an empty list would match whatever text comes in and hide the rows
    // below it.
    std::vector<const char*> fragments;
    Match match;
    // Chooses the form of the text that the fragments are compared with, for the whole row; a row
    // cannot mix the two.
    Case textCase;
    // Both messages are plain pointers to string literals, which live as long as the program, so
    // the row owns nothing and needs no cleanup.
    const char* ar;
    const char* en;

    // The caller passes both forms of the same text, so that lower-casing happens once per lookup
    // and not once per row.
    bool matches(const QString& cleaned, const QString& lower) const {
        const QString& text = textCase == Case::lowered ? lower : cleaned;
        // The fragment is decoded as UTF-8 because some rows hold Arabic; a Latin-1 reading would
        // break those letters and the row would not match. The comparison itself is
        // case-sensitive, which is why the choice of text above matters.
        const auto found = [&text](const char* fragment) { return text.contains(QString::fromUtf8(fragment)); };
        // For example, the fragments "a clear reason" and "required" accept "A clear reason is
        // required" but refuse "A clear reason was given", where the second one is absent.
        if (match == Match::every) return std::all_of(fragments.begin(), fragments.end(), found);
        return std::any_of(fragments.begin(), fragments.end(), found);
    }
    // The language is settled at each call and not when the row is built. The rows are static, so
    // a translated text stored in them would stay in the first language after the user switches.
    QString message() const { return trText(QString::fromUtf8(ar), QString::fromUtf8(en)); }
};

// The one row tried before the status-transition sentence; the later rows come after it.
const FriendlyErrorRow& payrollRow() {
    // Built at the first call and then shared; the language guarantees that this happens once even
    // if two threads arrive together. The returned reference stays valid until the program ends.
    static const FriendlyErrorRow row{
        {"employees cannot approve their own payroll"}, Match::any, Case::lowered,
        "مينفعش تعتمد مرتبك بنفسك. لازم يعتمده مسؤول آخر.",
        "You cannot approve your own payroll record. Another authorized administrator must approve it."};
    return row;
}

// The order of these rows is part of their meaning: a specific fragment must stand above a general
// one that it contains. "Company access denied" contains "access denied" too; it gets the message
// about the other company only because that row comes first, and below the general row it would
// not be reached. Before adding a row, check whether an earlier fragment already occurs in the new
// text, and whether the new fragment would catch texts meant for later rows.
const std::vector<FriendlyErrorRow>& laterRows() {
    // Each entry gives the fragments, the way they combine, the text form, the Arabic message and
    // then the English one. Several fragments in one entry share a single message, as with
    // "duplicate key" and "already exists".
    static const std::vector<FriendlyErrorRow> rows{
        {{"belongs to a dedicated domain workflow"}, Match::any, Case::lowered,
         "الحالة دي بتتغير من تطبيق المندوب أو شاشة المرتجعات بس، مش من هنا.",
         "This status can only be updated through the dedicated courier or returns workflow."},
        {{"money-terminal status"}, Match::any, Case::lowered,
         "التسليم والتحصيل بيتسجلوا من تطبيق المندوب بس.",
         "Delivery and COD collection statuses must be completed through the courier delivery workflow."},
        {{"only operations staff can change shipment status"}, Match::any, Case::lowered,
         "مش معاك صلاحية تغير حالة الشحنة. ده متاح للتشغيل والإدارة ومدير الفرع بس.",
         "You do not have permission to change shipment status. Restricted to Operations, Branch Managers, and Admins."},
        {{"role cannot be granted", "not authorized to create users"}, Match::any, Case::lowered,
         "حسابك مش مسموحله يعمل حساب بالدور ده.",
         "Your account is not allowed to create an account with this role."},
        {{"pickup branch must be active"}, Match::any, Case::lowered,
         "فرع الاستلام لازم يكون فرع شغال تبع شركتك.",
         "The pickup branch must be an active branch of your company."},
        {{"active actor profile required"}, Match::any, Case::lowered,
         "حسابك متوقف. كلم الإدارة يشغلوه تاني.",
         "Your account is currently inactive or suspended. Contact your administrator."},
        {{"whatsapp_template_unknown_placeholders"}, Match::any, Case::lowered,
         "الرسالة فيها متغيرات مش موجودة. استخدم المتغيرات اللي ظاهرة في المحرر بس.",
         "Template contains unsupported variables. Use only the variables listed in the editor."},
        {{"whatsapp_template_invalid_placeholder_syntax"}, Match::any, Case::lowered,
         "فيه متغير مكتوب غلط. اكتبه بالشكل ده: {{اسم_المتغير}}",
         "Invalid placeholder syntax. Format variables as {{variable_name}}."},
        {{"whatsapp_template_too_long"}, Match::any, Case::lowered,
         "الرسالة طويلة قوي. اختصرها وجرب تاني.",
         "Template exceeds the maximum allowed length. Shorten the message and try again."},
        {{"whatsapp_template_empty"}, Match::any, Case::lowered,
         "مينفعش تحفظ رسالة فاضية. اكتب الرسالة أو اضغط استعادة الافتراضي.",
         "Template cannot be empty. Enter a message body or restore the default template."},
        {{"company access denied"}, Match::any, Case::lowered,
         "الشحنة دي مش تبع شركتك.",
         "This shipment does not belong to your company workspace."},
        {{"authentication required"}, Match::any, Case::lowered,
         "انتهت الجلسة. سجل دخول تاني.",
         "Your session has expired. Please sign in again."},
        {{"api_key_profile_not_found"}, Match::any, Case::lowered,
         "بيانات حسابك ناقصة. كلم الإدارة قبل ما تعمل مفتاح API.",
         "Your user profile is incomplete. Contact your administrator before generating an API key."},
        {{"api_key_account_no_company"}, Match::any, Case::lowered,
         "حسابك مش مربوط بشركة. كلم الإدارة قبل ما تعمل مفتاح API.",
         "Your account is not linked to a company workspace."},
        {{"api_key_account_inactive"}, Match::any, Case::lowered,
         "حسابك متوقف. كلم الإدارة يشغلوه تاني.",
         "Your account is inactive. Contact your administrator."},
        {{"api_key_company_inactive"}, Match::any, Case::lowered,
         "الشركة اللي حسابك تبعها مش مفعلة. كلم الإدارة.",
         "The associated company workspace is currently inactive."},
        {{"api_key_permission_denied", "permission denied for function create_integration_api_key"}, Match::any, Case::lowered,
         "مش معاك صلاحية تعمل مفتاح API للشركة دي.",
         "You do not have permission to generate API keys for this company."},
        {{"target status is required"}, Match::any, Case::lowered,
         "اختار الحالة الأول.",
         "Please select a target status first."},
        {{"a clear reason", "required"}, Match::every, Case::lowered,
         "اكتب السبب بوضوح (4 حروف على الأقل).",
         "Provide a clear reason (at least 4 characters) for this status change."},
        {{"a rescheduled date is required"}, Match::any, Case::lowered,
         "اختار ميعاد التأجيل الأول.",
         "Select a rescheduled delivery date first."},
        {{"could not serialize access", "deadlock detected", "lock timeout"}, Match::any, Case::lowered,
         "حالة الشحنة اتغيرت بالفعل. حدث الصفحة وجرب تاني.",
         "Shipment state was updated concurrently. Refresh the page and try again."},
        {{"invalid or inactive company"}, Match::any, Case::lowered,
         "كود الشركة غلط أو الشركة مش مفعلة.",
         "Invalid company code or inactive company workspace."},
        {{"database error saving new user"}, Match::any, Case::lowered,
         "الحساب ما اتعملش. راجع كود الشركة والبيانات وجرب تاني.",
         "Unable to create account. Verify the company code and submitted details."},
        {{"invalid login credentials", "invalid credentials"}, Match::any, Case::lowered,
         "رقم الموبايل أو الإيميل أو كلمة السر غلط.",
         "The mobile number, email or password is wrong."},
        {{"email not confirmed"}, Match::any, Case::lowered,
         "أكد الإيميل الأول وبعدين سجل دخول.",
         "Please verify your email address before signing in."},
        {{"غير مفعل على تطبيق الموظفين"}, Match::any, Case::asWritten,
         "الحساب ده مش مفعل على تطبيق الموظفين. من لوحة الإدارة افتح الموارد البشرية، وبعدين إدارة الموظفين، وضيف الحساب.",
         "This account is not enabled for the Staff App. Add the employee record under HR > Staff Management."},
        {{"ملف الموظف غير نشط"}, Match::any, Case::asWritten,
         "ملف الموظف متوقف. كلم الإدارة يشغلوه تاني.",
         "Employee profile is inactive. Contact administration to reactivate it."},
        {{"timeouterror", "timed out"}, Match::any, Case::lowered,
         "النت بطيء أو فاصل. جرب تاني.",
         "Connection timed out. Check your internet connection and try again."},
        {{"cancellation reason is required"}, Match::any, Case::lowered,
         "اكتب سبب إلغاء الترحيل الأول.",
         "Enter a dispatch cancellation reason first."},
        {{"cancel dispatch before adding", "cancel dispatch before removing"}, Match::any, Case::lowered,
         "الشيت اترحل للمندوب بالفعل. ألغي الترحيل واكتب السبب قبل ما تعدل.",
         "Runsheet is already dispatched. Cancel dispatch with a documented reason before modifying shipments."},
        {{"courier cash limit exceeded", "cash limit"}, Match::any, Case::lowered,
         "تحصيل الشيت أكبر من حد العهدة بتاع المندوب. سوي العهدة اللي معاه الأول أو زود الحد.",
         "Runsheet COD total exceeds the courier cash custody limit. Settle current custody or adjust the limit."},
        {{"shipment is not dispatched"}, Match::any, Case::lowered,
         "الشحنة لسه ما اترحلتش للمندوب. رحل شيت التوزيع الأول.",
         "Shipment has not been dispatched yet. Dispatch the runsheet first."},
        {{"shipment has no assigned courier"}, Match::any, Case::lowered,
         "الشحنة مش مع أي مندوب دلوقتي.",
         "No courier is currently assigned to this shipment."},
        {{"only the assigned courier", "not the assigned courier"}, Match::any, Case::lowered,
         "الشحنة دي مش في عهدة المندوب ده.",
         "This shipment is not assigned to the active courier."},
        {{"shipment not found"}, Match::any, Case::lowered,
         "الشحنة مش موجودة أو مش ضمن صلاحياتك.",
         "Shipment not found or outside your authorized scope."},
        {{"shipment details do not match"}, Match::any, Case::lowered,
         "رقم البوليصة أو آخر 4 أرقام من الموبايل مش مظبوطين.",
         "Waybill number or the last 4 digits of the recipient phone do not match."},
        {{"invalid complaint details"}, Match::any, Case::lowered,
         "راجع بيانات الشكوى واكتب التفاصيل بوضوح قبل ما تبعت.",
         "Review the ticket details and provide a clear description before submitting."},
        {{"unsupported courier delivery status"}, Match::any, Case::lowered,
         "الحالة دي مينفعش تتغير من تطبيق المندوب.",
         "The requested status update is not permitted from the courier workflow."},
        {{"collected amount cannot be negative"}, Match::any, Case::lowered,
         "المبلغ المحصل مينفعش يكون بالسالب.",
         "Collected amount cannot be negative."},
        {{"access denied", "not allowed"}, Match::any, Case::lowered,
         "مش معاك صلاحية تعمل ده.",
         "Access denied. You do not have permission to perform this operation."},
        {{"merchant must confirm invoice before payout"}, Match::any, Case::lowered,
         "لازم التاجر يأكد الفاتورة الأول قبل صرف المستحقات.",
         "Merchant confirmation is required on the invoice before releasing payout."},
        {{"merchant wallet balance is not enough"}, Match::any, Case::lowered,
         "رصيد التاجر مش مكفي لصرف كشف التحصيل.",
         "Insufficient available merchant wallet balance for this payout."},
        {{"no uninvoiced delivered or returned shipments"}, Match::any, Case::lowered,
         "مفيش شحنات جاهزة لكشف تحصيل في الفترة دي.",
         "No uninvoiced delivered or returned shipments found for the selected period."},
        {{"no inspected returns are ready"}, Match::any, Case::lowered,
         "مفيش مرتجعات اتفحصت وجاهزة تتسلم للتاجر.",
         "No inspected returns are currently ready for merchant handoff."},
        {{"duplicate key", "already exists"}, Match::any, Case::lowered,
         "ده متسجل بالفعل. راجع الرقم أو الكود وجرب تاني.",
         "A record with this identifier already exists. Verify the code or reference number."},
        {{"failed host lookup", "network is unreachable", "network request failed", "connection refused", "xmlhttprequest error", "fetch failed"}, Match::any, Case::lowered,
         "مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني.",
         "Unable to reach the server. Check your internet connection and try again."},
    };
    return rows;
}

}  // namespace

std::optional<QString> friendlyTableMessage(const QString& cleanedText) {
    // Used for matching only; the original text is kept beside it for the Arabic rows and for the
    // transition reader, which ignores case by itself.
    const QString lower = cleanedText.toLower();
    if (payrollRow().matches(cleanedText, lower)) return payrollRow().message();
    // This must come before the later rows, whose general fragments could take the text first.
    // "Illegal shipment status transition pending -> delivered is not allowed" gives the sentence
    // naming both statuses here, whereas the row with "not allowed" would answer with a message
    // about permissions.
    if (std::optional<QString> transition = illegalTransitionMessage(cleanedText)) return transition;
    // A plain scan from top to bottom that stops at the first hit, so a text nobody recognises
    // costs a test of each row.
    for (const FriendlyErrorRow& row : laterRows())
        if (row.matches(cleanedText, lower)) return row.message();
    // Nothing, and not an empty text, tells the caller that it still has to find a message by
    // other means.
    return std::nullopt;
}

}  // namespace tarvo
