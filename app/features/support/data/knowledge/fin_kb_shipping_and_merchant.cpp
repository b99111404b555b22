/*
 * Holds the support assistant's built-in guides on shipping, branches and merchants and hands them
 * out as one read-only span. finKbEntries() copies them into the whole base between the procedure
 * guides and the courier-money guides. TarvoSmartAssistantEngine then searches titles, keywords
 * and bodies in both languages and shows the winner's title and body in the language asked for.
 * The ids tie the guides to that engine, which picks buttons by them, such as bulk upload for
 * SH-02, so an id changed only here loses its button. Position counts too, because the earlier of
 * two equally scored guides wins.
 */
#include "features/support/data/knowledge/tarvo_fin_kb_parts.h"

namespace tarvo {

// Shipping, branches and merchants.
std::span<const FinKbEntry> shippingAndMerchantEntries() {
    // Rows fill FinKbEntry by position: id, procedure flag, category, audience, title and body
    // with Arabic before English each time, keywords last. Eight of the nine fields are string
    // views, so two swapped texts still compile and would show up only as a wrong answer or a
    // weaker match. The flag is false in these rows, which makes the engine head them "Verified
    // Guide" and not "Guided Procedure". A question's word found in a title or the keywords earns
    // 8 points, one found only in a body 3, so a spelling that users are likely to type belongs in
    // the keywords.
    static const FinKbEntry entries[] = {
        {u"SH-01", false, u"Shipping", u"تاجر",
         u"إنشاء شحنة جديدة",
         u"Creating a New Shipment",
         u"• الخطوات:\n"
             u"  1. افتح شاشة إنشاء شحنة جديدة.\n"
             u"  2. اكتب اسم المستلم وموبايله.\n"
             u"  3. اختار المحافظة والمنطقة واكتب العنوان بالتفصيل.\n"
             u"  4. اكتب مبلغ التحصيل، ومين هيدفع الشحن، والمحتويات.\n"
             u"  5. احفظ، والبوليصة هتطلع برقمها على طول.\n"
             u"\n"
             u"• لو عندك شحنات كتير:\n"
             u"  - استخدم الرفع المجمع (شوف **SH-02**).",
         u"Open New Shipment, enter consignee name, phone, governorate/region, area, address, COD amount, shipping payer, and items, then save to issue an AWB.",
         u"انشاء شحنة جديدة اضافة طرد بوليصة يدوي create new shipment add parcel manual order"},
        {u"SH-02", false, u"Shipping", u"تاجر",
         u"رفع شحنات Excel",
         u"Bulk Uploading Shipments via Excel",
         u"• قبل ما تبدأ:\n"
             u"  - نزل القالب الرسمي الحديث (shipments-customer-template.xlsx) من شاشة الرفع المجمع.\n"
             u"  - القالب يدعم الـ 27 محافظة المصرية بدون تكرار مع قوائم منسدلة مترابطة للمراكز/المناطق لكل محافظة.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. افتح شاشة الرفع المجمع (Bulk Upload) واضغط تحميل القالب.\n"
             u"  2. اختر المحافظة في عمود المحافظة ثم اختر المنطقة/المركز من القائمة المنسدلة التلقائية.\n"
             u"  3. احفظ الملف ثم اضغط اختيار ملف Excel لرفعه ومراجعة جدول المعاينة والأسعار.\n"
             u"  4. اضغط تأكيد وبدء الرفع لاستيراد الشحنات وإصدار البوالص دفعة واحدة.",
         u"Download the official Excel template from Bulk Upload, select governorates & areas from dropdowns, upload for preview/validation, and import valid rows.",
         u"رفع شحنات اكسل شيت مجمع بالجملة قالب المحافظات excel bulk upload template import xlsx sheet"},
        {u"SH-03", false, u"Shipping", u"الكل",
         u"حالات الشحنة ومعنى كل حالة",
         u"Shipment Statuses & Lifecycle Explained",
         u"• مراحل الشحنة بالترتيب:\n"
             u"  1. مسجلة: اتعملت ولسه متسلمتش.\n"
             u"  2. مستنية الاستلام من التاجر.\n"
             u"  3. في المخزن.\n"
             u"  4. تحت التجهيز.\n"
             u"  5. قيد التوصيل: خرجت مع المندوب على شيت.\n"
             u"  6. تم التسليم أو تسليم جزئي.\n"
             u"  7. مؤجلة أو مرتجعة.\n"
             u"  8. اتسوت ماليا.\n"
             u"\n"
             u"• ملاحظة:\n"
             u"  - كل حالة بتحدد الخطوة اللي بعدها، ومش كل حالة تقبل أي تغيير.",
         u"Understand every lifecycle stage: Created, Pending Pickup, In Warehouse, Processing, Out for Delivery (Runsheet), Delivered, Partial Delivered, Postponed, Returned, and Settled.",
         u"حالات الشحنة معنى كل حالة قيد التوصيل في المخزن مسجلة مؤجلة تم التسليم shipment statuses lifecycle meaning"},
        {u"SH-04", false, u"Shipping", u"تاجر/أوبريشن",
         u"طباعة البوليصة",
         u"Printing Waybills (AWB)",
         u"• الخطوات:\n"
             u"  1. من جدول الشحنات اختار شحنة أو أكتر، أو افتح تفاصيل الشحنة.\n"
             u"  2. اضغط طباعة البوليصة.\n"
             u"  3. اختار المقاس: حراري، أو ورقة A4 فيها 3 أو 4 أو 6 بوالص لتوفير الورق.\n"
             u"\n"
             u"• نصايح:\n"
             u"  - الطابعة العادية تنفع مع ورق A4.\n"
             u"  - خلي الباركود واضح عشان المسح في المخزن يبقى سريع.",
         u"Print single or bulk thermal/A4 waybills with barcode/QR from the Shipments table or Shipment Details screen.",
         u"طباعة البوليصة بوالص باركود حراري a4 ملصق 3 بوالص 4 بوالص 6 بوالص في الورقة توفير ورق طابعة عادية print awb waybill label thermal barcode several per sheet"},
        {u"SH-05", false, u"Shipping", u"تاجر/أوبريشن",
         u"تعديل أو حذف شحنة",
         u"Editing or Soft-Deleting a Shipment",
         u"• التعديل:\n"
             u"  - الموظف المصرح له يعدل بيانات الشحنة من شاشة التفاصيل.\n"
             u"\n"
             u"• الحذف:\n"
             u"  1. اختار الشحنة واضغط حذف.\n"
             u"  2. اكتب سبب الحذف، لازم يتكتب.\n"
             u"  3. الشحنة بتتنقل للأرشيف المحذوف، وسجلها المالي والتاريخي بيفضل محفوظ.",
         u"Authorized staff can edit shipment details or soft-delete active shipments with a mandatory audit reason while preserving financial and history logs.",
         u"تعديل حذف شحنة الغاء شحنة سبب الحذف edit delete cancel soft delete shipment"},
        {u"SH-06", false, u"Shipping", u"مندوب",
         u"إثبات التسليم",
         u"Proof of Delivery (POD)",
         u"• عند التسليم:\n"
             u"  1. افتح الشحنة من تطبيق المندوب.\n"
             u"  2. سجل التسليم واكتب المبلغ اللي حصلته بالظبط.\n"
             u"  3. خد كود الاستلام من العميل أو توقيعه أو صورة لو مطلوب.\n"
             u"  4. اكتب ملاحظة عن المحاولة لو فيه حاجة حصلت.\n"
             u"\n"
             u"• ليه مهم؟:\n"
             u"  - إثبات التسليم بيحمي المندوب والشركة في أي خلاف.",
         u"Couriers record delivery confirmation, collected COD cash, OTP/recipient proof, and delivery attempt notes directly from the Courier App.",
         u"اثبات التسليم كود استلام توقيع صورة التحصيل proof of delivery pod otp courier"},
        {u"SH-07", false, u"Shipping", u"أوبريشن",
         u"الشحنة المفقودة أو التالفة",
         u"Lost or Damaged Shipments",
         u"• الخطوات:\n"
             u"  1. الأوبريشن يسجل إن الشحنة مفقودة أو تالفة مع سبب واضح.\n"
             u"  2. يرفق اللي يثبت الحالة لو موجود.\n"
             u"  3. التعويض للتاجر بيتعمل بأمر مسجل ومراجع.\n"
             u"\n"
             u"• ملاحظة:\n"
             u"  - كل خطوة بتتسجل في سجل المراجعة.",
         u"Operations records lost/damaged declarations with a required reason and processes merchant compensation commands through controlled audit trails.",
         u"شحنة مفقودة تالفة ضايعة مكسورة تعويض lost damaged parcel compensation claim"},
        {u"BR-01", false, u"Branches", u"إدارة",
         u"إدارة الفروع ومساحة العمل",
         u"Branch Management & Workspace",
         u"• بتعمل إيه من هنا؟:\n"
             u"  - تضيف فروع ومخازن الشركة وتعدلها.\n"
             u"  - تعين مدير رسمي لكل فرع.\n"
             u"  - تتابع عدد الموظفين في كل فرع.\n"
             u"  - تفتح مساحة العمل الخاصة بكل فرع بشحناته ومناديبه.\n"
             u"\n"
             u"• مين يشوفها؟:\n"
             u"  - الإدارة ومالك المنصة، ومدير الفرع على فرعه.",
         u"Manage company hubs/branches, assign official branch managers, monitor staff parity, and open per-branch operational workspaces.",
         u"ادارة الفروع المخازن مساحة عمل الفرع مدير الفرع branches hubs workspace manager directory"},
        {u"BR-02", false, u"Branches", u"أوبريشن",
         u"استلام شحنة في المخزن",
         u"Receiving Shipments into the Warehouse",
         u"• الخطوات:\n"
             u"  1. افتح عمليات المخزن ثم استلام من التاجر.\n"
             u"  2. امسح باركود كل شحنة بالسكانر أو الكاميرا.\n"
             u"  3. الشحنة بتدخل في حيازة المخزن على طول.\n"
             u"\n"
             u"• من غير سكانر:\n"
             u"  - علم على الشحنات من القائمة واستلمها مرة واحدة.",
         u"Use Warehouse Operations -> Merchant Intake or Barcode/QR Scanner to receive merchant parcels into hub custody.",
         u"استلام شحنة في المخزن من التاجر سكان باركود حيازة من غير سكانر بدون سكانر علم على الشحنات warehouse intake receive merchant scan custody no scanner"},
        {u"BR-03", false, u"Branches", u"أوبريشن",
         u"إنشاء شيت مندوب وترحيله",
         u"Creating & Activating Courier Runsheets",
         u"• الخطوات:\n"
             u"  1. افتح مكتب التشغيل والتوزيع.\n"
             u"  2. اختار الشحنات الجاهزة للتوزيع من نفس الفرع.\n"
             u"  3. اختار مندوب نشط على الفرع ده.\n"
             u"  4. اعمل الشيت وبعدين فعله عشان الشحنات تنزل على تطبيق المندوب.\n"
             u"\n"
             u"• من غير سكانر:\n"
             u"  - علم على الشحنات من القائمة بدل المسح.\n"
             u"\n"
             u"• لو فيه مشكلة:\n"
             u"  - راجع **TS-04**.",
         u"Select same-branch dispatchable shipments in Operations & Dispatch Desk, assign an active courier, create a runsheet, and activate it for delivery.",
         u"شيت مندوب ترحيل تفعيل توزيع اسناد شحنات من غير سكانر علم على الشحنات خط سير runsheet manifest dispatch activate courier no scanner"},
        {u"BR-04", false, u"Branches", u"أوبريشن",
         u"تحويل الشحنات بين الفروع",
         u"Inter-Branch Parcel Transfers",
         u"• الخطوات:\n"
             u"  1. اختار الشحنات اللي هتتنقل لفرع تاني.\n"
             u"  2. اعمل خط سير تحويل من الفرع الحالي للفرع المستلم.\n"
             u"  3. الفرع المستلم يمسح الشحنات لما توصل.\n"
             u"\n"
             u"• ملاحظة:\n"
             u"  - كل مسح بيتسجل، فتقدر تعرف الشحنة كانت فين في كل لحظة.",
         u"Transfer custody of parcels between origin and destination hubs using manifest/transfer workflows with full scan history.",
         u"تحويل بين الفروع نقل شحنة لفرع تاني خط سير inter branch hub transfer manifest"},
        {u"ME-01", false, u"Merchants", u"تاجر",
         u"بوابة التاجر",
         u"Merchant Portal Overview",
         u"• بتلاقي إيه في بوابة التاجر؟:\n"
             u"  - شحناتك وحالاتها لحظة بلحظة.\n"
             u"  - رصيد التحصيل وصافي الفواتير اللي لسه متصرفتش.\n"
             u"  - المرتجعات (شوف **ME-02**).\n"
             u"  - طباعة البوالص بالجملة.",
         u"Track live store shipments, COD balances, unpaid invoice net dues, returns, and bulk waybill printing in one dedicated merchant portal.",
         u"بوابة التاجر لوحة التاجر ملخص التاجر شحناتي merchant portal dashboard store overview"},
        {u"ME-02", false, u"Merchants", u"تاجر",
         u"مرتجعات التاجر",
         u"Merchant Returns Tracking",
         u"• دورة المرتجع:\n"
             u"  1. المندوب بيرجع الشحنة للمخزن.\n"
             u"  2. المخزن بيفحصها.\n"
             u"  3. بتتجمع في شيت مرتجعات التاجر.\n"
             u"  4. بتتسلم لك رسميا وتأكد الاستلام.\n"
             u"\n"
             u"• تتابع فين؟:\n"
             u"  - من شاشة المرتجعات في بوابة التاجر.",
         u"Follow returned parcels from courier return intake through warehouse inspection to official Merchant Return Sheet handover.",
         u"مرتجعات التاجر متابعة المرتجع استلام المرتجع merchant returns tracking refused"},
        {u"ME-03", false, u"Merchants", u"تاجر",
         u"فواتير وكشوف تحصيل التاجر",
         u"Merchant Invoices & COD Payouts",
         u"• إزاي تتحسب الفاتورة؟:\n"
             u"  - التحصيل اللي اتجمع ناقص مصاريف الشحن والمرتجعات.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. افتح فواتيري وراجع بنود كل فاتورة.\n"
             u"  2. أكد الفاتورة لو البنود مظبوطة.\n"
             u"  3. تابع حالة الصرف لحد ما الفلوس توصلك.",
         u"Review itemized merchant invoices (collected COD minus shipping/return fees), confirm invoices, and track payout disbursement.",
         u"فواتير التاجر كشف تحصيل مستحقات التاجر صرف الفاتورة merchant invoices payouts net cod"},
        {u"ME-04", false, u"Merchants", u"تاجر",
         u"ربط متجرك",
         u"Connecting E-Commerce Stores (Shopify / WooCommerce)",
         u"• الخطوات:\n"
             u"  1. افتح ربط المتاجر الإلكترونية.\n"
             u"  2. اختار شوبيفاي أو ووكومرس.\n"
             u"  3. اتبع خطوات الربط بحساب متجرك.\n"
             u"  4. الطلبات الجديدة هتتحول لشحنات في ترفو لوحدها.\n"
             u"\n"
             u"• بعد الربط:\n"
             u"  - تابع صحة الربط من **ME-05**.",
         u"Link Shopify or WooCommerce stores from E-Commerce Integrations to import orders automatically into Tarvo shipments.",
         u"ربط المتجر شوبيفاي ووكومرس متجر الكتروني connect store ecommerce shopify woocommerce integration"},
        {u"ME-05", false, u"Merchants", u"تاجر",
         u"صحة Webhooks",
         u"Monitoring Webhook Health",
         u"• بتشوف إيه؟:\n"
             u"  - كل طلب وصل من متجرك ونتيجة استقباله.\n"
             u"  - التعارضات اللي محتاجة قرار منك.\n"
             u"\n"
             u"• تعمل إيه؟:\n"
             u"  1. أعد المحاولة للطلب اللي فشل.\n"
             u"  2. حل التعارض أو تجاهله.\n"
             u"  3. اتأكد إن المزامنة شغالة بعد كده.",
         u"Inspect incoming store webhook deliveries, retry or resolve conflicts, and verify sync health.",
         u"صحة ويب هوك مزامنة الطلبات webhook health sync ecommerce conflicts"},
        {u"ME-06", false, u"Merchants", u"تاجر",
         u"التخزين والتجهيز",
         u"Fulfillment, Storage & Packing",
         u"• الخدمة دي بتعمل إيه؟:\n"
             u"  - بتخزن منتجاتك في مخزن الشركة وتجهز الطلبات وتغلفها.\n"
             u"\n"
             u"• الخطوات:\n"
             u"  1. سجل منتجاتك وأكوادها.\n"
             u"  2. ابعت طلب توريد بضاعة للمخزن.\n"
             u"  3. ابعت طلبات التجهيز والتغليف، والشركة تشحنها.",
         u"Manage merchant SKUs/products, send inbound stock requests to the hub warehouse, and submit fulfillment pick-and-pack orders.",
         u"التخزين التغليف التجهيز مخزون منتجات التاجر توريد بضاعة fulfillment storage pick pack inventory skus"},
    };
    // The array turns into a span that takes its length from the array itself, so a new row needs
    // no count updated. Nothing is copied: the span points into the array and the texts are views
    // of string literals. The array must therefore stay static, or the span would dangle as soon
    // as the function returned.
    return entries;
}

}  // namespace tarvo
