/*
 * Holds the full wording of the privacy policy and the terms, each in English and Arabic, and
 * hands out one of the four texts as a list of headed sections. The caller's document picks the
 * function and the language flag picks the list inside it. The lists are plain literals built anew
 * on each call, so a caller owns its copy and may change it freely. Nothing links the two
 * languages in code: a section added, removed or moved in one list has to be changed by hand in
 * the other.
 */
#include "features/public_site/data/models/legal_document.h"

namespace tarvo {

namespace {

// Eight sections in either language, matched by position: the fifth is retention and deletion in
// both. The wording makes promises about the program itself, such as asking for location and
// camera only when a feature needs them, so a change to permissions, uploads or data sharing has
// to be checked against this text. The last section says that the date of the last update is at
// the top of the page, so whatever page shows these sections must also show that date.
QList<LegalSection> privacySections(bool isEn) {
    if (isEn)
        return {
            {u"What Data Do We Process?"_s,
             u"We process account and profile data such as your name, e-mail and phone; shipment and operations records such as addresses, waybill milestones and cash collections; your location only while a delivery or attendance feature is in use; and the proof photos or files you choose to upload."_s},
            {u"How We Use Information"_s,
             u"Tarvo uses this data only to run the service: checking identity and role, carrying out pickups and deliveries, handling returns and settlements, giving support, and protecting accounts against abuse. We never sell personal data to advertisers."_s},
            {u"Data Sharing & Sub-Processors"_s,
             u"Hosting and database providers process data only as far as needed to run the service. Your own shipping company sees the operational records that its roles allow."_s},
            {u"Location, Camera & Media Permissions"_s,
             u"Location and camera access are requested only when a feature needs them: barcode scanning, proof of delivery, delivery tracking while the app is in use, and the attendance location check. They are never used for advertising or cross-app tracking."_s},
            {u"Data Retention & Account Deletion"_s,
             u"A deletion request starts ownership verification and a review. Personal data that is no longer needed is deleted or anonymised, while the minimum records required by law, accounting or fraud prevention are kept under restricted use."_s},
            {u"Security Controls"_s,
             u"We use encrypted transport, role-based access, isolation of each company's data and least-privilege administration, and we review these controls continuously."_s},
            {u"User Rights & Contact"_s,
             u"You can ask for access, correction or deletion inside the application or on the account-deletion page. If you cannot sign in, start an external request with ownership verification on that same page."_s},
            {u"Enterprise Scope & Policy Updates"_s,
             u"Tarvo is built for professional logistics use and is not directed at children. This policy may change; the date of the last update is shown at the top of this page."_s},
        };
    // Reached only when the English branch has not returned. These are the same eight subjects,
    // worded for Arabic readers and not translated line by line: the security section, for
    // example, adds that no electronic means gives absolute security. Compare meaning, not
    // sentence count, when bringing the two lists into step.
    return {
        {u"ما البيانات التي نعالجها؟"_s,
         u"نعالج بيانات الحساب والملف الشخصي مثل الاسم والبريد الإلكتروني ورقم الهاتف، وسجلات الشحنات والتشغيل مثل العناوين وحالات البوليصة والتحصيلات النقدية، والموقع فقط أثناء استخدام ميزة التوصيل أو الحضور، وصور الإثبات أو الملفات التي تختار رفعها."_s},
        {u"لماذا نستخدم البيانات؟"_s,
         u"تستخدم ترفو هذه البيانات لتشغيل الخدمة فقط: التحقق من الهوية والصلاحية، وتنفيذ الاستلام والتسليم، والمرتجعات والتسويات، والدعم، وحماية الحسابات ومنع إساءة الاستخدام. لا نبيع البيانات الشخصية للمعلنين أبدا."_s},
        {u"المشاركة والمعالجة"_s,
         u"تعالج جهات الاستضافة وقواعد البيانات البيانات بالقدر اللازم لتشغيل الخدمة فقط، وترى شركة الشحن التي تتبعها السجلات التشغيلية التي تسمح بها صلاحياتها."_s},
        {u"الموقع والكاميرا والصور"_s,
         u"نطلب إذن الموقع والكاميرا فقط عندما تحتاجه ميزة: مسح الباركود، وإثبات التسليم، وتتبع التوصيل أثناء استخدام التطبيق، والتحقق من موقع الحضور. ولا نستخدمهما أبدا للإعلانات أو للتتبع عبر التطبيقات."_s},
        {u"الاحتفاظ بالبيانات وحذفها"_s,
         u"يبدأ طلب الحذف بالتحقق من ملكية الحساب ثم المراجعة. نحذف البيانات الشخصية التي لم نعد نحتاجها أو نجعلها مجهولة الهوية، ونحتفظ بالحد الأدنى من السجلات التي يفرضها القانون أو المحاسبة أو منع الاحتيال مع تقييد استخدامها."_s},
        {u"الأمان"_s,
         u"نستخدم نقلا مشفرا وصلاحيات حسب الدور وفصلا لبيانات كل شركة وإدارة بأقل صلاحيات لازمة، ونراجع ذلك باستمرار. ومع ذلك لا توجد وسيلة إلكترونية تضمن أمانا مطلقا."_s},
        {u"حقوق المستخدم والتواصل"_s,
         u"يمكنك طلب الاطلاع على بياناتك أو تصحيحها أو حذفها من داخل التطبيق أو من صفحة حذف الحساب. وإذا لم تستطع تسجيل الدخول، ابدأ طلبا خارجيا مع التحقق من الملكية من الصفحة نفسها."_s},
        {u"الأطفال والتغييرات"_s,
         u"ترفو خدمة للاستخدام المهني في الشحن وليست موجهة للأطفال. قد نحدث هذه السياسة، ويظهر تاريخ آخر تحديث أعلى هذه الصفحة."_s},
    };
}

// Five sections in either language, again matched by position. The last one sends the reader to
// the account-deletion page, as the privacy text does in its rights section, so moving or renaming
// that page touches both documents in both languages.
QList<LegalSection> termsSections(bool isEn) {
    if (isEn)
        return {
            {u"Acceptable Use"_s,
             u"By using Tarvo you agree to use it only for lawful shipping and logistics work, within the role you were granted, and without sharing your sign-in credentials."_s},
            {u"Accounts & Role Governance"_s,
             u"You answer for the accuracy of your account and the safety of your credentials. Tarvo or your shipping company may suspend access on misuse, a security risk or a breach of operating policy."_s},
            {u"Operational & Financial Integrity"_s,
             u"Shipment, custody and settlement records follow your company's policies and role scopes. Falsifying statuses, proof of delivery or cash entries is forbidden."_s},
            {u"Service Availability"_s,
             u"We aim for high availability, but maintenance, outages or limits of outside services can occur. The service does not replace the backups or legal records your company must keep itself."_s},
            {u"Amendments & Account Closure"_s,
             u"These terms may change as the product or regulations evolve. You may stop using the service at any time and ask for account deletion on the account-deletion page."_s},
        };
    // The Arabic terms, in the order of the English ones: use, accounts, operational records,
    // availability, then changes and closure. An edit to a duty or a prohibition here changes what
    // Arabic readers agree to, so it belongs in both lists.
    return {
        {u"استخدام الخدمة"_s,
         u"باستخدامك ترفو توافق على استخدامها فقط في أعمال الشحن واللوجستيات المشروعة، وفي حدود الصلاحية الممنوحة لك، ودون مشاركة بيانات الدخول مع أحد."_s},
        {u"الحسابات والصلاحيات"_s,
         u"أنت مسؤول عن صحة بيانات حسابك وحماية بيانات الدخول. ويجوز لترفو أو لشركة الشحن التابع لها إيقاف الوصول عند سوء الاستخدام أو وجود خطر أمني أو مخالفة سياسة التشغيل."_s},
        {u"البيانات التشغيلية"_s,
         u"تخضع سجلات الشحنات والعهد والتسويات لسياسات شركتك وحدود الصلاحيات. ويمنع تزوير الحالات أو إثباتات التسليم أو القيود النقدية."_s},
        {u"توفر الخدمة"_s,
         u"نسعى لتوفر عال للخدمة، لكن قد تحدث صيانة أو أعطال أو قيود من خدمات خارجية. ولا تغني الخدمة عن النسخ الاحتياطية أو السجلات القانونية التي يجب أن تحتفظ بها شركتك."_s},
        {u"التحديثات وإنهاء الاستخدام"_s,
         u"قد تتغير هذه الشروط مع تطور المنتج أو الأنظمة. ويمكنك التوقف عن الاستخدام في أي وقت وطلب حذف الحساب من صفحة حذف الحساب."_s},
    };
}

}  // namespace

// Tests for privacy alone, so each other value gives the terms. A third document added to the enum
// would show the terms until it gets a branch of its own here.
QList<LegalSection> legalSections(LegalDocument document, bool isEn) {
    return document == LegalDocument::privacy ? privacySections(isEn) : termsSections(isEn);
}

}  // namespace tarvo
