/*
 * Chooses the chips the assistant suggests, first by whether there is a role at all, then by the
 * role, then by language. A chip shows a short label but sends a separate query, worded for the
 * matching in TarvoSmartAssistantEngine. Several queries repeat a guide's title exactly, which
 * earns the engine's bonus for a whole question found in a heading, so titles and queries are best
 * changed together. The English and Arabic lists of a group cover the same topics in the same
 * order.
 */
#include "features/support/data/models/assistant_quick_prompts.h"

namespace tarvo {

// The lists are built anew on each call and belong to the caller. Both arms of each conditional
// spell out the QList type, because a bare braced list cannot be an operand of ?:.
QList<AssistantQuickPrompt> assistantQuickPrompts(bool isEn, std::optional<UserRole> role) {
    // Must come before the switch, which dereferences the role. Visitors get topics that come
    // before signing in. "forgot password reset" contains none of the engine's guardrail phrases,
    // such as "my password is", so it goes on to the guide search.
    if (!role)
        return isEn ? QList<AssistantQuickPrompt>{{u"Sign-In & Company Code"_s, u"Signing in and company code"_s},
                                                  {u"Register New Company"_s, u"new company signup"_s},
                                                  {u"Track a Shipment"_s, u"how to track my shipment AWB"_s},
                                                  {u"Download Apps"_s, u"download Android and Windows apps"_s},
                                                  {u"Forgot Password"_s, u"forgot password reset"_s}}
                    : QList<AssistantQuickPrompt>{{u"تسجيل الدخول وكود الشركة"_s, u"تسجيل الدخول على ترفو وكود الشركة"_s},
                                                  {u"تسجيل شركة جديدة"_s, u"مساعدة عميل جديد في التسجيل"_s},
                                                  {u"تتبع شحنة برقم البوليصة"_s, u"إزاي تتبع شحنتك خطوة بخطوة"_s},
                                                  {u"تحميل التطبيقات"_s, u"تطبيقات ترفو وطريقة تحميلها"_s},
                                                  {u"نسيت كلمة المرور"_s, u"نسيت كلمة المرور"_s}};
    // Only three roles have lists of their own; the others share the default.
    switch (*role) {
        // The Arabic query for returns equals the title of ME-02, and so does the English one once
        // normalised. "create a new shipment" is not literally in the heading of SH-01, but its
        // words "create", "new" and "shipment" still earn 8 points each there, 24 in all; the
        // single letter "a" is skipped.
        case UserRole::merchant:
            return isEn ? QList<AssistantQuickPrompt>{
                              {u"Excel Bulk Upload"_s, u"bulk upload shipments via Excel template"_s},
                              {u"Create Shipment"_s, u"create a new shipment"_s},
                              {u"Invoices & COD Payouts"_s, u"merchant invoices and COD payouts"_s},
                              {u"Connect Shopify/Woo"_s, u"connect ecommerce store shopify woocommerce"_s},
                              {u"Merchant Returns"_s, u"merchant returns tracking"_s}}
                        : QList<AssistantQuickPrompt>{{u"رفع شحنات Excel"_s, u"رفع شحنات Excel"_s},
                                                      {u"إنشاء شحنة جديدة"_s, u"إنشاء شحنة جديدة"_s},
                                                      {u"فواتيري ومستحقات التحصيل"_s, u"فواتير وكشوف تحصيل التاجر"_s},
                                                      {u"ربط متجر إلكتروني"_s, u"ربط متجرك شوبيفاي ووكومرس"_s},
                                                      {u"متابعة المرتجعات"_s, u"مرتجعات التاجر"_s}};
        // Labels are cut to fit a chip, while the queries carry more words to match: "Scanner
        // Issues" sends "barcode scanner camera problem".
        case UserRole::courier:
            return isEn ? QList<AssistantQuickPrompt>{
                              {u"Record Delivery & COD"_s, u"recording full partial delivery and COD collection"_s},
                              {u"Custody vs Commission"_s, u"courier cash custody vs commission"_s},
                              {u"Scanner Issues"_s, u"barcode scanner camera problem"_s},
                              {u"Shipment Missing"_s, u"shipment not showing in courier app"_s}}
                        : QList<AssistantQuickPrompt>{{u"تسجيل التسليم والتحصيل"_s, u"تسجيل التسليم والتحصيل"_s},
                                                      {u"الفرق بين العهدة والعمولة"_s, u"الفرق بين العهدة والعمولة"_s},
                                                      {u"مشكلة مسح الباركود"_s, u"مشاكل الباركود"_s},
                                                      {u"الشحنة مش نازلة بالتطبيق"_s, u"الشحنة مش نازلة على المندوب"_s}};
        // The custody query here is the same as in the default list, in both languages, so a
        // reworded guide title affects both places.
        case UserRole::finance:
            return isEn ? QList<AssistantQuickPrompt>{
                              {u"Close Courier Custody"_s, u"closing courier cash custody"_s},
                              {u"Merchant Settlements"_s, u"merchant settlements and invoices"_s},
                              {u"Accounting Ledger"_s, u"accounting ledger expenses daily closing"_s},
                              {u"COD Variance"_s, u"COD collection discrepancy"_s}}
                        : QList<AssistantQuickPrompt>{{u"تقفيل عهدة المندوب"_s, u"تقفيل عهدة المندوب"_s},
                                                      {u"تسويات وفواتير التجار"_s, u"تسويات وفواتير"_s},
                                                      {u"الدفتر المحاسبي والمصروفات"_s, u"الدفتر المحاسبي"_s},
                                                      {u"فرق التحصيل والعهدة"_s, u"مشاكل التحصيل والعهدة"_s}};
        // Takes in the roles without a case, among them admin, operation and hub manager, and
        // would also take in a role added to the enum later without a compiler warning. The video
        // chip's query contains "video" in English and its Arabic counterpart in Arabic, so the
        // engine answers it with the training library reply and never scores it against the
        // guides.
        default:
            return isEn ? QList<AssistantQuickPrompt>{
                              {u"Excel Bulk Upload"_s, u"bulk upload shipments via Excel template"_s},
                              {u"Warehouse Intake"_s, u"receiving shipments into the warehouse"_s},
                              {u"Dispatch & Runsheets"_s, u"creating and activating courier runsheets"_s},
                              {u"Courier Custody & COD"_s, u"closing courier cash custody"_s},
                              {u"Branches & Scope"_s, u"branch management and workspace"_s},
                              {u"Video Training"_s, u"video training walkthroughs"_s}}
                        : QList<AssistantQuickPrompt>{{u"رفع شحنات Excel"_s, u"رفع شحنات Excel"_s},
                                                      {u"استلام المخزن والباركود"_s, u"استلام شحنة في المخزن"_s},
                                                      {u"شيت المندوب والتوزيع"_s, u"إنشاء شيت مندوب وترحيله"_s},
                                                      {u"تقفيل العهدة والتسويات"_s, u"تقفيل عهدة المندوب"_s},
                                                      {u"إدارة الفروع والصلاحيات"_s, u"إدارة الفروع ومساحة العمل"_s},
                                                      {u"فيديوهات التدريب"_s, u"دليل التشغيل والتدريب فيديو"_s}};
    }
}

}  // namespace tarvo
