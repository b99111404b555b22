/*
 * Supplies a fixed table of help articles about courier rounds, collected cash, returned parcels,
 * reports and fault finding, with Arabic bodies and English summaries side by side. Callers
 * receive a read-only view; nothing is loaded or computed. Articles refer to each other by id
 * inside their text, so the cash articles can be followed from the courier's collection, through
 * custody, to the merchant's invoice. Some references lead to ids outside this table, such as
 * AA-02 and BR-03, which makes an id a key shared with other articles and not a local label.
 */
#include "features/support/data/knowledge/tarvo_fin_kb_parts.h"

namespace tarvo {

// Couriers, money, returns, reports and troubleshooting.
std::span<const FinKbEntry> courierMoneyAndFixesEntries() {
    // Adjacent literals join into one string, so each body is a single field that ends at its
    // first comma. A comma lost after a body would merge it with the English summary and move the
    // later fields up one place; an extra comma inside a body would split it. Line breaks exist
    // only where \n is written. An id is repeated as plain text between double asterisks, so the
    // compiler cannot catch a stale one: renaming CF-05 also means editing the body of CO-03. The
    // last field keeps plainer spellings too, such as تاجيل where the body of CO-02 has تأجيل.
    static const FinKbEntry entries[] = {
        {u"CO-01", false, u"Couriers", u"مندوب",
         u"تطبيق المندوب",
         u"Courier App Guide",
         u"• جولة اليوم:\n"
             u"  - بتلاقي شيتاتك المتفعلة وشحنات كل شيت.\n"
             u"  - تقدر تتصل بالعميل أو تكلمه واتساب.\n"
             u"  - تقدر تفتح الخريطة لكل عنوان.\n"
             u"\n"
             u"• بعد كل محاولة:\n"
             u"  - سجل النتيجة على طول (شوف **CO-02**).",
         u"View assigned daily runsheets, call/WhatsApp consignees, navigate stops, and log delivery outcomes in real time.",
         u"تطبيق المندوب الكابتن جولة اليوم توصيلاتي courier app deliveries daily route"},
        {u"CO-02", false, u"Couriers", u"مندوب",
         u"تسجيل التسليم والتحصيل",
         u"Recording Full/Partial Delivery & COD Collection",
         u"• النتايج المتاحة:\n"
             u"  - تسليم كامل.\n"
             u"  - تسليم جزئي.\n"
             u"  - تأجيل مع ميعاد جديد.\n"
             u"  - رفض مع السبب.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. افتح الشحنة.\n"
             u"  2. اختار النتيجة.\n"
             u"  3. اكتب المبلغ اللي حصلته بالظبط.\n"
             u"  4. أكد التسجيل.",
         u"Record full delivery, partial delivery, postponement, or refusal, and log the exact COD cash collected.",
         u"تسجيل التسليم الكامل الجزئي التحصيل تاجيل رفض full partial delivery cod collection postpone refuse"},
        {u"CO-03", false, u"Couriers", u"مندوب",
         u"الفرق بين العهدة والعمولة",
         u"Courier Cash Custody vs. Courier Commission",
         u"• العهدة:\n"
             u"  - فلوس التحصيل اللي أخدتها من العملاء، ودي لازم تتسلم للحسابات.\n"
             u"\n"
             u"• العمولة:\n"
             u"  - فلوسك إنت عن كل توصيلة، وبتتحسب لوحدها.\n"
             u"\n"
             u"• ملاحظة:\n"
             u"  - العمولة عمرها ما بتتخصم من العهدة من غير تسوية رسمية (شوف **CF-05**).",
         u"Cash custody is customer COD money held by the courier to hand over to Finance; courier commission is the courier's separate earnings per delivery.",
         u"الفرق بين العهدة والعمولة عهدة الكاش مستحقات المندوب custody vs commission courier cash"},
        {u"CO-04", false, u"Couriers", u"مندوب",
         u"الشغل بدون إنترنت",
         u"Working Offline / Weak Network",
         u"• وقت ضعف الشبكة:\n"
             u"  - كمل شغلك عادي، التطبيق بيحفظ اللي بتسجله.\n"
             u"  - أول ما النت يرجع بيبعت كل حاجة.\n"
             u"\n"
             u"• قبل ما تقفل اليوم:\n"
             u"  1. اتأكد إن مفيش حاجة مستنية مزامنة.\n"
             u"  2. بعدها قفل الشيت.",
         u"Handle weak connectivity safely during routes and verify synchronization before closing the daily runsheet.",
         u"بدون انترنت ضعف الشبكة اوفلاين مزامنة المندوب offline weak network sync courier"},
        {u"CF-01", false, u"COD & Finance", u"مندوب/حسابات",
         u"التحصيل عند التسليم COD",
         u"Cash on Delivery (COD) Lifecycle",
         u"• دورة الكاش:\n"
             u"  1. الشحنة بتتعمل بمبلغ تحصيل.\n"
             u"  2. المندوب بيحصل المبلغ من العميل.\n"
             u"  3. المبلغ بيدخل عهدة المندوب.\n"
             u"  4. الحسابات بتستلم العهدة وتقفلها (شوف **CF-02**).\n"
             u"  5. صافي المبلغ بينزل في فاتورة التاجر (شوف **CF-03**).",
         u"Track COD from shipment creation -> courier collection -> courier custody settlement -> merchant invoice net payout.",
         u"التحصيل عند التسليم دورة الكاش cod cash on delivery lifecycle collection"},
        {u"CF-02", false, u"COD & Finance", u"حسابات",
         u"تقفيل عهدة المندوب",
         u"Closing Courier Cash Custody",
         u"• الخطوات:\n"
             u"  1. افتح عهدة المندوب أو تسوية الشيت.\n"
             u"  2. قارن الكاش المتوقع من الشيت بالمسلم فعلا.\n"
             u"  3. استلم الكاش وقفل العهدة.\n"
             u"\n"
             u"• لو فيه فرق:\n"
             u"  - سجله وراجعه قبل التقفيل (شوف **TS-05**).",
         u"Finance/Warehouse settles courier cash custody against expected runsheet COD and audits any variance.",
         u"تقفيل عهدة المندوب تسليم الكاش فرق العهدة close courier custody cash settlement variance"},
        {u"CF-03", false, u"COD & Finance", u"حسابات",
         u"تسويات وفواتير",
         u"Merchant Settlements & Invoices",
         u"• الخطوات:\n"
             u"  1. اعمل فاتورة تسوية لكل تاجر.\n"
             u"  2. راجع البنود بند بند.\n"
             u"  3. أكد الرصيد.\n"
             u"  4. سجل الصرف لما الفلوس تتدفع.\n"
             u"\n"
             u"• ملاحظة:\n"
             u"  - القيود القديمة في الدفتر مش بتتعدل، أي تصحيح بيتسجل قيد جديد.",
         u"Generate merchant settlement invoices, review line items, confirm balances, and record payouts without altering historical ledger entries.",
         u"تسويات التجار اصدار فاتورة مراجعة البنود merchant settlements billing invoices"},
        {u"CF-04", false, u"COD & Finance", u"حسابات",
         u"الدفتر المحاسبي",
         u"Accounting Ledger & Daily Closing",
         u"• الدفتر بيسجل إيه؟:\n"
             u"  - قيود التحصيل والصرف.\n"
             u"  - المصروفات التشغيلية.\n"
             u"\n"
             u"• إغلاق اليوم:\n"
             u"  1. راجع قيود اليوم.\n"
             u"  2. اتأكد إن مفيش عهد مفتوحة من غير سبب.\n"
             u"  3. اقفل اليوم المحاسبي.",
         u"Double-sided accounting ledger entries for collections, payouts, and operating expenses, plus daily accounting closing.",
         u"الدفتر المحاسبي القيود المصروفات اغلاق اليوم accounting ledger expenses daily closing"},
        {u"CF-05", false, u"COD & Finance", u"مندوب/حسابات",
         u"عمولة المندوب",
         u"Courier Commission Calculation",
         u"• العمولة بتتحسب إزاي؟:\n"
             u"  - مبلغ ثابت أو حسب كل توصيلة، حسب إعداد الشركة.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. اضبط عمولة المندوب من إعداداته.\n"
             u"  2. راجع العمولة المستحقة لكل فترة.\n"
             u"\n"
             u"• ملاحظة:\n"
             u"  - العمولة حاجة والعهدة حاجة تانية (شوف **CO-03**).",
         u"Configure and review courier delivery commissions separately from collected COD custody.",
         u"عمولة المندوب حساب العمولة courier commission per delivery fee"},
        {u"RT-01", false, u"Returns", u"أوبريشن",
         u"استلام مرتجعات المندوب",
         u"Receiving Returns from Couriers",
         u"• الخطوات:\n"
             u"  1. افتح استلام المرتجعات من المندوب.\n"
             u"  2. امسح الشحنات اللي رجعت من الشيت.\n"
             u"  3. افحص كل شحنة وسجل حالتها.\n"
             u"  4. الشحنات بتدخل في حيازة مرتجعات المخزن.",
         u"Scan and receive undelivered/refused parcels back from the courier's runsheet into warehouse return custody.",
         u"استلام مرتجعات المندوب في المخزن فحص المرتجع courier return intake warehouse inspect"},
        {u"RT-02", false, u"Returns", u"أوبريشن",
         u"شيت مرتجعات التاجر",
         u"Merchant Return Sheets",
         u"• الخطوات:\n"
             u"  1. اجمع المرتجعات المفحوصة لكل تاجر في شيت.\n"
             u"  2. سلم الشيت والشحنات للتاجر.\n"
             u"  3. أكد التسليم في النظام.\n"
             u"\n"
             u"• بعد التسليم:\n"
             u"  - التاجر بيشوف المرتجع كمستلم في بوابته (شوف **ME-02**).",
         u"Group inspected return parcels into a Merchant Return Sheet and confirm handover back to the merchant.",
         u"شيت مرتجعات التاجر تسليم المرتجع للتاجر merchant return sheet handover"},
        {u"RP-01", false, u"Reports", u"إدارة",
         u"لوحة القيادة",
         u"Executive Dashboard Overview",
         u"أول حاجة بتشوفها لما تدخل كطاقم. بتعرض نظرة سريعة على شغل اليوم.\n"
             u"\n"
             u"• بتلاقي إيه؟:\n"
             u"  - ملخص شحنات اليوم وحالاتها.\n"
             u"  - أرقام التشغيل المهمة (مستلم/مسلم/مرتجع/مؤجل).\n"
             u"  - روابط سريعة للمهام.\n"
             u"  - تنبيهات مهمة.\n"
             u"\n"
             u"• مين يشوفها؟:\n"
             u"كل أدوار الطاقم: مالك المنصة، الإدارة، الأوبريشن، مدير الفرع، خدمة العملاء.",
         u"Live operational overview of today's shipments, awaiting intake, active deliveries, exceptions, and cash flow.",
         u"لوحة القيادة الرئيسية ملخص اليوم التنبيهات dashboard overview today alerts"},
        {u"RP-02", false, u"Reports", u"إدارة",
         u"التقارير",
         u"Operational & Accounting Reports",
         u"• التقارير المتاحة:\n"
             u"  - تقرير التشغيل اليومي.\n"
             u"  - رسوم الفواتير على فترة.\n"
             u"  - ملخص العهد.\n"
             u"\n"
             u"• التصدير:\n"
             u"  1. اختار التقرير والفترة.\n"
             u"  2. اضغط تصدير.\n"
             u"  3. هيطلع لك ملف مرتب تقدر تفتحه في برامج الجداول.",
         u"Review daily operations reports, period invoice fees, custody summaries, and export clean Excel statements.",
         u"التقارير تقرير التشغيل اليومي تصدير اكسل محاسبي reports daily operations accounting export"},
        {u"RP-03", false, u"Reports", u"إدارة",
         u"مؤشرات الأداء",
         u"Key Performance Indicators (KPIs)",
         u"• بتتابع إيه؟:\n"
             u"  - نسبة التسليم الناجح.\n"
             u"  - إنتاجية كل فرع.\n"
             u"  - أداء كل مندوب.\n"
             u"  - نسبة المرتجع.\n"
             u"\n"
             u"• نصيحة:\n"
             u"  - قارن الأرقام أسبوع بأسبوع عشان تعرف فين المشكلة.",
         u"Monitor delivery success rates, branch throughput, courier performance, and return ratios.",
         u"مؤشرات الاداء نسب التسليم المرتجعات سرعة التوصيل kpi performance metrics rates"},
        {u"TS-01", false, u"Troubleshooting", u"الكل",
         u"مشاكل تسجيل الدخول",
         u"Troubleshooting Sign-In Issues",
         u"• راجع بالترتيب:\n"
             u"  1. كود الشركة مكتوب صح.\n"
             u"  2. نسخة التطبيق مناسبة لدورك (شوف **AA-06**).\n"
             u"  3. لو ناسي كلمة المرور استعيدها (شوف **AA-02**).\n"
             u"  4. لو حسابك موقوف كلم مدير الشركة.",
         u"Check Company Code spelling, verify you are using the app edition matching your role, reset forgotten passwords, or contact your admin if the account is disabled.",
         u"مشكلة تسجيل الدخول مش عارف ادخل خطأ في الدخول login problem cant sign in error"},
        {u"TS-02", false, u"Troubleshooting", u"مندوب/مخزن",
         u"مشاكل الباركود",
         u"Troubleshooting Barcode / QR Scanning",
         u"• راجع بالترتيب:\n"
             u"  1. إذن الكاميرا للتطبيق.\n"
             u"  2. الملصق مطبوع واضح ومش باهت.\n"
             u"  3. شغل الكشاف لو الإضاءة ضعيفة.\n"
             u"  4. لو لسه مش بيقرا اكتب رقم البوليصة يدوي.",
         u"Grant camera permission, ensure clear print contrast on the AWB label, toggle torch in low light, or type the AWB manually.",
         u"مشكلة الباركود الكاميرا مش بتقرأ مسح الكود barcode scanner camera problem qr"},
        {u"TS-03", false, u"Troubleshooting", u"مندوب",
         u"الشحنة مش نازلة على المندوب",
         u"Shipment Not Showing in Courier App",
         u"• راجع بالترتيب:\n"
             u"  1. الشحنة اتستلمت في المخزن.\n"
             u"  2. الشحنة اتضافت على شيت باسم المندوب ده.\n"
             u"  3. الشيت اتفعل، مش لسه مسودة أو جاهز.\n"
             u"\n"
             u"• بعدها:\n"
             u"  - حدث التطبيق عند المندوب.",
         u"Verify the shipment was received in the warehouse, added to a runsheet for that courier, and the runsheet was Activated (not left in Draft/Ready).",
         u"الشحنة مش ظاهرة عند المندوب مش نازلة في التطبيق shipment not showing courier app"},
        {u"TS-04", false, u"Troubleshooting", u"أوبريشن",
         u"مشكلة إسناد مندوب",
         u"Courier Assignment Blockers",
         u"• راجع بالترتيب:\n"
             u"  1. الشحنة في حالة تسمح بالتوزيع.\n"
             u"  2. الشحنة والمندوب تابعين لنفس الفرع.\n"
             u"  3. المندوب نشط على الفرع ده.\n"
             u"\n"
             u"• بعدها:\n"
             u"  - اعمل الشيت من جديد (شوف **BR-03**).",
         u"Ensure the shipment is in a dispatchable status, belongs to the same branch, and the courier is active in that branch.",
         u"مشكلة اسناد مندوب غير قابلة للتعيين فرع مختلف courier assignment error dispatchable"},
        {u"TS-05", false, u"Troubleshooting", u"حسابات",
         u"مشاكل التحصيل والعهدة",
         u"COD Collection & Custody Discrepancies",
         u"• راجع بالترتيب:\n"
             u"  1. المبلغ المتوقع في الشيت.\n"
             u"  2. التسليمات الجزئية والمرتجعات اللي بتقلل المبلغ.\n"
             u"  3. المبلغ اللي اتسلم فعلا.\n"
             u"\n"
             u"• لو الفرق لسه موجود:\n"
             u"  - حوله لفريق الحسابات فورا ومتعدلش الأرقام بنفسك.",
         u"Compare runsheet expected COD vs. partial deliveries/returns, and escalate any financial variance to the Accounting team.",
         u"مشكلة في التحصيل فرق في الحساب العهدة غلط cod discrepancy balance mismatch accounting"},
        {u"TS-07", false, u"Troubleshooting", u"مندوب",
         u"مشاكل الاتصال والمزامنة",
         u"Network & Sync Troubleshooting",
         u"• الخطوات:\n"
             u"  1. حدث الشاشة.\n"
             u"  2. اتأكد إن النت شغال.\n"
             u"  3. قبل ما تعيد العملية، اتأكد إنها متسجلتش قبل كده عشان متتكررش.\n"
             u"\n"
             u"• لو المشكلة مستمرة:\n"
             u"  - ابعت اسم الشاشة ووقت المشكلة للدعم.",
         u"Refresh the workspace, verify internet connectivity, and check whether the action was already recorded before retrying.",
         u"مشكلة الاتصال السيرفر الشبكة التحديث network sync connection error timeout"},
        {u"TS-08", false, u"Troubleshooting", u"الكل",
         u"أخطاء الصلاحيات",
         u"Permission & Forbidden Action Errors",
         u"• ليه بتظهر؟:\n"
             u"  - ترفو بيحدد لكل دور وكل فرع الشاشات والعمليات المسموحة.\n"
             u"  - مثلا الحسابات غير الأوبريشن غير مدير الفرع.\n"
             u"\n"
             u"• تعمل إيه؟:\n"
             u"  - اطلب من مدير الشركة يراجع دورك أو فرعك لو محتاج صلاحية زيادة.",
         u"Tarvo enforces strict role and branch scope (e.g. Finance vs Operations vs Hub Manager). Ask your Company Admin to adjust role/branch scope if needed.",
         u"خطأ صلاحيات غير مسموح ممنوع الوصول لدورك permission error 403 forbidden role scope"},
    };
    // The view takes its length from the array, so a new entry needs no count updated, and it
    // stays valid after the return because the array is static. Entries should be found by id and
    // not by number or position: TS-07 directly follows TS-05. The Arabic audience field may join
    // two groups with a slash, as in مندوب/حسابات for CF-01, so comparing the whole field with
    // مندوب does not match that entry.
    return entries;
}

}  // namespace tarvo
