/*
 * Supplies a fixed table that puts guided support procedures ahead of ordinary articles on first
 * steps and accounts. A procedure states a goal, then numbered steps, and hands over to articles
 * by id for the detail: the sign-in procedure, for example, leads to AA-02 for a forgotten
 * password and to TS-01 for a suspended account. Several referenced ids are outside this table, so
 * the procedures depend on those articles keeping their ids and meaning. Callers get a read-only
 * view and nothing changes at run time.
 */
#include "features/support/data/knowledge/tarvo_fin_kb_parts.h"

namespace tarvo {

// The guided procedures, getting started and account access.
std::span<const FinKbEntry> procedureAndAccessEntries() {
    // The flag after the id is true for the PR entries and false for the rest, so a new procedure
    // must set it as well as use the prefix. Rules are stated in both the Arabic body and the
    // English summary and must be changed together: PR-04 and PR-08 forbid asking for passwords or
    // verification codes in both, and PR-07 sends balance differences to Accounting in both. Page
    // paths such as /downloads appear only in the English text, while the Arabic describes the
    // page in words. The six apps named in GS-01 match the six Android editions listed in GS-02.
    static const FinKbEntry entries[] = {
        {u"PR-01", true, u"Procedures", u"الكل",
         u"مساعدة عميل جديد في التسجيل",
         u"New User / Company Onboarding",
         u"• الهدف:\n"
             u"  - نعرف دور العميل الجديد ونوجهه لطريقة التسجيل الصح.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. اسأل: إنت صاحب شركة شحن، ولا تاجر، ولا مندوب، ولا مستلم شحنة؟\n"
             u"  2. صاحب شركة الشحن: يفتح صفحة تسجيل شركة جديدة أو يطلب عرض تجريبي.\n"
             u"  3. التاجر: يسجل بكود الشركة اللي بيشحن معاها (شوف **AA-03**).\n"
             u"  4. المندوب: يسجل بكود الشركة وينتظر موافقة الشركة (شوف **AA-04**).\n"
             u"  5. المستلم: يتابع شحنته من صفحة التتبع من غير حساب (شوف **GS-03**).\n"
             u"\n"
             u"• امتى تحول لموظف:\n"
             u"  - لو الشركة عايزة عرض خاص أو مساعدة في نقل بياناتها من نظام تاني.",
         u"Identify role: Shipping Company Owner -> /start-company or /demo; Merchant -> sign up with carrier's Company Code; Courier -> sign up with Company Code & await approval; Consignee -> track directly on /tracking without an account.",
         u"تسجيل شركة جديدة عميل جديد ابدأ انضمام تاجر او مندوب new company signup onboarding start"},
        {u"PR-02", true, u"Procedures", u"الكل",
         u"تحديد مشكلة شحنة",
         u"Diagnose a Shipment Issue",
         u"• الهدف:\n"
             u"  - نفهم الشحنة واقفة فين ونوصل صاحبها للحل من غير ما نعرض بيانات حد تاني.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. اسأل عن الحالة اللي ظاهرة على الشاشة ودور المستخدم.\n"
             u"  2. راجع معنى الحالة وقواعدها (شوف **SH-03**).\n"
             u"  3. لو الشحنة مش ظاهرة عند المندوب راجع **TS-03**.\n"
             u"  4. لو متأخرة أكتر من المعتاد اطلب رقم البوليصة بس.\n"
             u"\n"
             u"• امتى تحول لموظف:\n"
             u"  - الشحنة الضايعة أو الواقفة من غير سبب واضح تتحول لفريق الأوبريشن.\n"
             u"  - المساعد مش بيعدل ولا بيقرا بيانات الشحنات الخاصة بنفسه.",
         u"Ask for the current status shown on screen and the user's role. Guide through status rules (SH-03/TS-03). Never claim to modify or read private shipment records directly; escalate lost/stuck parcels to Operations.",
         u"تشخيص مشكلة شحنة متأخرة واقفة حالة الشحنة diagnose shipment issue stuck delayed"},
        {u"PR-03", true, u"Procedures", u"الكل",
         u"مشكلة باركود",
         u"Resolve Barcode / Scanner Issue",
         u"• الهدف:\n"
             u"  - نخلي قراية الباركود ترجع تشتغل أو نكمل الشغل يدوي.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. اتأكد إن التطبيق أو المتصفح واخد إذن الكاميرا.\n"
             u"  2. زود الإضاءة أو شغل الفلاش، وقرب الكاميرا من الملصق بهدوء.\n"
             u"  3. راجع إن البوليصة مطبوعة واضحة ومش ممسوحة.\n"
             u"  4. لو لسه مش بيقرا، اكتب رقم البوليصة يدوي من شاشة استلام المخزن.\n"
             u"\n"
             u"• للتفاصيل:\n"
             u"  - راجع **TS-02**.",
         u"Check camera browser/app permissions, lighting/flash, label print clarity, or use manual AWB entry in Warehouse Intake (TS-02).",
         u"حل مشكلة الباركود السكان الكاميرا barcode scanner issue fix"},
        {u"PR-04", true, u"Procedures", u"الكل",
         u"مشكلة تسجيل دخول",
         u"Resolve Sign-In Failure",
         u"• الهدف:\n"
             u"  - نعرف سبب فشل الدخول ونحله بأمان.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. اطلب نص رسالة الخطأ بالظبط ونسخة التطبيق اللي بيستخدمها.\n"
             u"  2. راجع كود الشركة وإن التطبيق مناسب لدوره (شوف **AA-05** و **AA-06**).\n"
             u"  3. لو نسي كلمة المرور وجهه لاستعادة الحساب (شوف **AA-02**).\n"
             u"  4. لو الحساب موقوف أو مستني تفعيل يكلم مدير الشركة (شوف **TS-01**).\n"
             u"\n"
             u"• تنبيه:\n"
             u"  - متطلبش أبدا كلمة السر أو كود التحقق.",
         u"Ask for the exact error message and app edition: check Company Code, role-specific app variant (AA-05/AA-06), password reset (AA-02), or admin activation (TS-01). Never ask for passwords or OTPs.",
         u"حل مشكلة الدخول نسيت الباسورد كود الشركة غلط login issue troubleshooting"},
        {u"PR-05", true, u"Procedures", u"الكل",
         u"مشكلة إسناد مندوب",
         u"Fix Courier Assignment / Runsheet Issue",
         u"• الهدف:\n"
             u"  - نحل مشكلة إن الشحنات مش بتتسند للمندوب أو الشيت مش بيتعمل.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. اتأكد إن الشحنات في المخزن أو تحت التجهيز، مش متسلمة ولا مرتجعة.\n"
             u"  2. اتأكد إن كل الشحنات المختارة تابعة لنفس الفرع.\n"
             u"  3. اتأكد إن المندوب نشط ومتسجل على نفس الفرع.\n"
             u"  4. بعد كده اعمل الشيت وفعله (شوف **BR-03** و **TS-04**).",
         u"Confirm shipment is in warehouse/processing (not delivered/returned), all selected shipments share one branch, and courier is active on that branch (BR-03/TS-04).",
         u"حل مشكلة تعيين المندوب انشاء الشيت courier assignment runsheet issue"},
        {u"PR-07", true, u"Procedures", u"الكل",
         u"الإبلاغ عن مشكلة تحصيل",
         u"COD Collection / Settlement Dispute",
         u"• الهدف:\n"
             u"  - نفهم اعتراض التحصيل أو الفاتورة أو العهدة ونوصله للحسابات.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. اشرح دورة الفلوس: التحصيل من العميل، ثم عهدة المندوب، ثم فاتورة التاجر (شوف **CF-01** لحد **CF-03**).\n"
             u"  2. اطلب رقم الشيت أو الفاتورة ورقم البوليصة لو موجود.\n"
             u"  3. راجع مع المستخدم المبلغ المتوقع والمبلغ المسلم.\n"
             u"\n"
             u"• امتى تحول لموظف:\n"
             u"  - أي فرق في الرصيد يتحول فورا لفريق الحسابات.\n"
             u"  - المساعد عمره ما يعدل أرقام مالية.",
         u"Explain the COD -> Custody -> Merchant Invoice flow (CF-01..03). Never alter financial figures; escalate any balance discrepancy immediately to the Accounting team.",
         u"اعتراض مالي مشكلة تحصيل فرق فاتورة او عهدة cod dispute settlement accounting"},
        {u"PR-08", true, u"Procedures", u"الكل",
         u"فتح طلب دعم",
         u"Open a Support Ticket / Human Escalation",
         u"• الهدف:\n"
             u"  - نوصل المستخدم لموظف مختص ومعاه كل المعلومات المطلوبة.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. اجمع الدور، ورسالة الخطأ أو اسم الشاشة، ورقم البوليصة.\n"
             u"  2. المستخدم اللي داخل بحسابه يفتح تذكرة من شاشة الدعم والشكاوى.\n"
             u"  3. الزائر من غير حساب يتواصل من صفحة التواصل أو يطلب عرض تجريبي.\n"
             u"\n"
             u"• تنبيه:\n"
             u"  - متطلبش أبدا كلمة السر أو كود التحقق.",
         u"Collect role, exact error/screen, and AWB number (never password/OTP), then direct authenticated users to Support Tickets (/complaint or /admin/complaints) or public visitors to /contact and /demo.",
         u"فتح تذكرة دعم شكوى التحدث مع موظف خدمة العملاء support ticket human agent contact"},
        {u"GS-01", false, u"Getting Started", u"عام",
         u"إيه هي ترفو سيستم؟",
         u"What is Tarvo System?",
         u"ترفو سيستم منصة لإدارة شركات الشحن من أول استلام الشحنة لحد تسوية فلوسها.\n"
             u"\n"
             u"• بتخدم مين؟:\n"
             u"  - شركات الشحن وفروعها ومخازنها.\n"
             u"  - التجار اللي بيشحنوا معاها.\n"
             u"  - المناديب في الشارع.\n"
             u"  - المستلمين اللي بيتابعوا شحناتهم.\n"
             u"\n"
             u"• بتعمل إيه؟:\n"
             u"  - الشحنات والمخازن وشيتات التوزيع.\n"
             u"  - التحصيل والمرتجعات والحسابات.\n"
             u"  - 6 تطبيقات مخصصة حسب كل دور.",
         u"Overview of Tarvo Zazudiz / Tarvo System for shipping companies, merchants, couriers, hubs, COD, returns, and accounting across 6 tailored apps.",
         u"ترفو سيستم اكسبريس نظرة عامة يعني ايه المنصة بتعمل ايه tarvo zazudiz system overview about platform what is"},
        {u"GS-02", false, u"Getting Started", u"عام",
         u"تطبيقات ترفو وطريقة تحميلها",
         u"Tarvo Apps & How to Download Them",
         u"• النسخ المتاحة:\n"
             u"  - مركز التحكم على الويب.\n"
             u"  - نسخة ويندوز (تثبيت أو نسخة محمولة من غير تثبيت).\n"
             u"  - تطبيقات أندرويد مخصصة: الكامل، الإدارة، التاجر، المندوب، العميل، الموظفين.\n"
             u"\n"
             u"• إزاي تختار؟:\n"
             u"  1. اختار النسخة اللي على مقاس دورك.\n"
             u"  2. نزلها من صفحة التطبيقات.\n"
             u"  3. ادخل بكود شركتك وبياناتك (شوف **AA-01**).",
         u"Choose the right edition: Web Control Center, Windows Desktop Setup/Portable, or dedicated Android APKs (Full, Admin, Merchant, Courier, Customer, Staff) from /downloads.",
         u"تحميل تنزيل تطبيقات نسخ اندرويد ويندوز موبايل apk exe portable download apps windows android editions"},
        {u"GS-03", false, u"Getting Started", u"عميل",
         u"إزاي تتبع شحنتك خطوة بخطوة",
         u"How to Track Your Shipment Step-by-Step",
         u"• مين يقدر يتتبع؟:\n"
             u"  - أي مستلم معاه رقم البوليصة، من غير حساب.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. افتح صفحة التتبع العامة أو تطبيق العميل.\n"
             u"  2. اكتب رقم البوليصة (AWB) زي ما هو مكتوب في الرسالة أو على الطرد.\n"
             u"  3. أكد آخر أرقام موبايلك لو طلب منك.\n"
             u"  4. هتشوف حالة الشحنة وتاريخ تحركها.\n"
             u"\n"
             u"• بعد كده:\n"
             u"  - تقدر تطلب تغيير ميعاد أو عنوان التسليم، أو تقدم شكوى على الشحنة.",
         u"Consignees can track parcels without an account using the tracking number (AWB) on the public Tracking page or Customer App, and submit delivery requests or complaints.",
         u"تتبع شحنة شحنتي فين رقم البوليصة العميل المستلم مكان الطرد track tracking shipment parcel awb consignee where is my order"},
        {u"AA-01", false, u"Account & Access", u"الكل",
         u"تسجيل الدخول على ترفو",
         u"Signing In to Tarvo",
         u"• الخطوات:\n"
             u"  1. اكتب كود الشركة (أو ادخل من الرابط الخاص بشركتك).\n"
             u"  2. اكتب الإيميل وكلمة المرور.\n"
             u"  3. اضغط دخول النظام.\n"
             u"\n"
             u"• ملاحظات:\n"
             u"  - صاحب المنصة بيدخل من غير كود شركة.\n"
             u"  - لو الدخول فشل راجع **TS-01**.",
         u"Sign in using your Company Code (or dedicated company subdomain), email, and password. Platform owners sign in without a company code.",
         u"تسجيل الدخول دخول النظام كود الشركة حساب شركة صاحب المنصة login sign in company code subdomain portal"},
        {u"AA-02", false, u"Account & Access", u"الكل",
         u"نسيت كلمة المرور",
         u"Forgot Password & Account Recovery",
         u"• الخطوات:\n"
             u"  1. من شاشة الدخول اضغط نسيت كلمة المرور.\n"
             u"  2. اكتب الإيميل المسجل بيه.\n"
             u"  3. افتح الرسالة اللي هتوصلك واختار كلمة مرور جديدة.\n"
             u"\n"
             u"• لو موصلكش حاجة:\n"
             u"  - راجع مجلد الرسائل غير المرغوبة.\n"
             u"  - أو كلم مدير الشركة عشان يعيد ضبط حسابك بأمان.",
         u"Use the Forgot Password / Account Recovery flow on the Sign-In screen or contact your company administrator to reset credentials securely.",
         u"نسيت كلمة المرور السر استعادة الحساب تغيير الباسورد forgot password reset recover credentials"},
        {u"AA-03", false, u"Account & Access", u"تاجر",
         u"تسجيل حساب تاجر",
         u"Registering a Merchant Account",
         u"• قبل ما تبدأ:\n"
             u"  - لازم يكون معاك كود شركة الشحن اللي هتشحن معاها.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. افتح التسجيل واختار حساب تاجر.\n"
             u"  2. اكتب كود الشركة واسم المتجر وبيانات التواصل والإيميل.\n"
             u"  3. بعد التفعيل تقدر تدخل بوابة التاجر (شوف **ME-01**).",
         u"Merchants register using their shipping company's Company Code, store name, contact details, and email to access the Merchant Portal.",
         u"تسجيل حساب تاجر متجر جديد انضمام تاجر register merchant signup store join"},
        {u"AA-04", false, u"Account & Access", u"مندوب",
         u"التسجيل كمندوب وانتظار الموافقة",
         u"Courier Registration & Approval Workflow",
         u"• الخطوات:\n"
             u"  1. افتح التسجيل واختار حساب مندوب.\n"
             u"  2. اكتب كود الشركة وبياناتك.\n"
             u"  3. حسابك هيفضل قيد المراجعة لحد ما الشركة توافق عليه.\n"
             u"\n"
             u"• بعد الموافقة:\n"
             u"  - ادخل تطبيق المندوب وهتلاقي شحناتك (شوف **CO-01**).\n"
             u"  - لو دخلت قبل الموافقة هتظهر لك رسالة منع الوصول (شوف **AA-06**).",
         u"Couriers register with the Company Code and remain in Pending Approval until the shipping company reviews and activates their courier profile.",
         u"تسجيل مندوب كابتن انتظار الموافقة طلب انضمام مندوب قيد المراجعة courier registration approval join captain"},
        {u"AA-05", false, u"Account & Access", u"الكل",
         u"الأدوار والصلاحيات",
         u"Roles & Permissions Matrix",
         u"• الأدوار:\n"
             u"  - مالك المنصة: إدارة كل الشركات.\n"
             u"  - مدير الشركة: كل شغل شركته.\n"
             u"  - الأوبريشن ومدير الفرع: الشحنات والمخزن والتوزيع.\n"
             u"  - الحسابات: التحصيل والعهدة والفواتير.\n"
             u"  - خدمة العملاء: الشكاوى وطلبات المستلمين.\n"
             u"  - التاجر والمندوب والموظف: شغلهم هما بس.\n"
             u"\n"
             u"• ملاحظة:\n"
             u"  - كل دور بيشوف الشاشات اللي تخصه بس (شوف **TS-08**).",
         u"Tarvo separates Platform Owner, Company Admin, Operations, Branch/Hub Manager, Finance, Customer Support, Merchant, Courier, and HR/Staff permissions.",
         u"الادوار الصلاحيات مدير شركة اوبريشن مالية خدمة عملاء مدير فرع موظف roles permissions access matrix admin finance"},
        {u"AA-06", false, u"Account & Access", u"الكل",
         u"رسائل منع الوصول",
         u"Access Denied Messages Explained",
         u"• ليه بتظهر؟:\n"
             u"  - لما تدخل تطبيق مخصص لدور غير دورك، زي تطبيق التاجر بحساب إدارة.\n"
             u"  - أو تطبيق المندوب قبل موافقة الشركة على حسابك.\n"
             u"\n"
             u"• تعمل إيه؟:\n"
             u"  1. اقرا الرسالة، هتقولك التطبيق المناسب لدورك.\n"
             u"  2. نزل النسخة الصح من صفحة التطبيقات (شوف **GS-02**).",
         u"If you sign in to a role-focused app (e.g. Merchant App with an Admin account, or Courier App before approval), Tarvo shows an Access Denied screen directing you to the right app.",
         u"منع الوصول غير مصرح التطبيق المخصص للدور access denied wrong app variant unauthorized"},
        {u"AA-07", false, u"Account & Access", u"الكل",
         u"طلب حذف الحساب",
         u"Requesting Account Deletion",
         u"• الخطوات:\n"
             u"  1. من جوه التطبيق افتح طلب حذف الحساب.\n"
             u"  2. أو افتح صفحة طلب حذف الحساب العامة واكتب إيميلك المسجل.\n"
             u"  3. اكتب السبب لو حابب.\n"
             u"\n"
             u"• بعد الطلب:\n"
             u"  - الفريق بيراجع الطلب ويحذف بياناتك حسب السياسة المنشورة.",
         u"Submit an account deletion request from inside the app or via the public /account-deletion compliance page using your registered email.",
         u"حذف الحساب الغاء الحساب مسح بياناتي account deletion delete my data gdpr store compliance"},
    };
    // The array is static, so the returned view outlives this call and copies no entries; its
    // length follows the array. Before changing an id, look for more than its starred form:
    // English summaries write ids without asterisks, as in SH-03/TS-03, and PR-07 gives a range
    // from CF-01 to CF-03, so a text search for CF-02 does not find that dependency. Numbers may
    // skip, as PR-07 comes straight after PR-05, so an id gives no array index.
    return entries;
}

}  // namespace tarvo
