/*
 * Holds the fixed list of product modules and reads category records from JSON. The list is built
 * on first use, and builtInOf searches it for both label lookups. A record's own names come first
 * in localizedName, which turns to the built-in labels when the English name is blank. Records
 * read from JSON are not added to the list, so a slug it lacks is shown as it stands.
 */
#include "features/feedback/data/models/feedback_category.h"

#include "core/utils/json_record_fields.h"
#include "features/feedback/data/models/feedback_record_fields.h"

namespace tarvo {

namespace {

// Takes the English texts before the Arabic ones, while the struct declares Arabic first; the
// named initializers put them in place. The six texts share one type, so swapped arguments would
// compile and show the wrong language.
FeedbackCategory builtInCategory(const QString& slug, const QString& en, const QString& ar, const QString& descriptionEn,
                                 const QString& descriptionAr, const QString& icon, int sortOrder) {
    return {.id = slug,
            .slug = slug,
            .nameAr = ar,
            .nameEn = en,
            .descriptionAr = descriptionAr,
            .descriptionEn = descriptionEn,
            .iconName = icon,
            .sortOrder = sortOrder,
            .isActive = true};
}

// Scans the list for an exact, case-sensitive match and returns null when there is none. The
// pointer leads into the static list, so the caller does not own it and it stays valid while the
// program runs. It would dangle if builtIn returned a copy.
const FeedbackCategory* builtInOf(const QString& slug) {
    for (const FeedbackCategory& category : FeedbackCategory::builtIn())
        if (category.slug == slug) return &category;
    return nullptr;
}

}  // namespace

FeedbackCategory FeedbackCategory::fromJson(const Json& json) {
    FeedbackCategory category;
    category.id = feedbackText(json, "id");
    // The fallbacks here repeat the member defaults in the header, because each assignment
    // overwrites the default; change both together.
    category.slug = feedbackText(json, "slug", u"general"_s);
    category.nameAr = feedbackText(json, "name_ar", u"عام"_s);
    category.nameEn = feedbackOptionalText(json, "name_en");
    category.descriptionAr = feedbackOptionalText(json, "description_ar");
    category.descriptionEn = feedbackOptionalText(json, "description_en");
    category.iconName = feedbackText(json, "icon_name", u"category"_s);
    // A record without an order gets 100, level with the built-in reports module and before
    // hr_payroll at 110.
    category.sortOrder = feedbackCount(json, "sort_order", 100);
    const Json* active = presentField(json, "is_active");
    // The test looks for an explicit "off", so anything else leaves the category active: false, 0
    // and 0.0 switch it off, while a missing key, null, 2 or the text "false" do not. This is the
    // reverse of feedbackFlag, where a missing value reads as false.
    const bool off = active && ((active->is_boolean() && !active->get<bool>()) ||
                                (active->is_number() && active->get<double>() == 0.0));
    category.isActive = !off;
    return category;
}

const QList<FeedbackCategory>& FeedbackCategory::builtIn() {
    // Built once, on the first call, and shared by reference afterwards. Slugs must stay unique
    // because builtInOf stops at the first match. The sort orders rise by 10 in list order, which
    // leaves room to place a module between two others.
    static const QList<FeedbackCategory> categories{
        builtInCategory(u"shipments"_s, u"Shipments & AWBs"_s, u"الشحنات والبوالص"_s,
                        u"Shipment creation, label printing, pricing, and bulk import"_s,
                        u"إنشاء الشحنات، الطباعة، التسعير، والرفع الجماعي"_s, u"inventory_2"_s, 10),
        builtInCategory(u"operations"_s, u"Operations & Warehouse"_s, u"التشغيل والمخزن"_s,
                        u"Workflows, sorting, receiving, and returns"_s, u"سير العمليات، الفرز، الاستلام، والمرتجعات"_s,
                        u"warehouse"_s, 20),
        builtInCategory(u"dispatch_couriers"_s, u"Dispatch & Couriers"_s, u"التوزيع والمناديب"_s,
                        u"Courier assignment, courier app, and live map"_s, u"توزيع المناديب، تطبيق المندوب، والخريطة"_s,
                        u"local_shipping"_s, 30),
        builtInCategory(u"finance_wallet"_s, u"Finance & Settlements"_s, u"المالية والتسويات"_s,
                        u"Wallets, custody, merchant invoices, and ledger"_s,
                        u"المحافظ، العهد، فواتير التجار، ودفتر الحسابات"_s, u"account_balance"_s, 40),
        builtInCategory(u"merchant_portal"_s, u"Merchant Portal"_s, u"بوابة التاجر"_s,
                        u"Merchant account, shipment tracking, and pickup requests"_s,
                        u"حساب التاجر، متابعة الشحنات، وطلبات التجهيز"_s, u"storefront"_s, 50),
        builtInCategory(u"branches"_s, u"Branches & Zones"_s, u"الفروع والنطاقات"_s,
                        u"Branch management and inter-branch/company transfers"_s,
                        u"إدارة الفروع والتحويلات بين الفروع والشركات"_s, u"apartment"_s, 60),
        builtInCategory(u"fulfillment"_s, u"Fulfillment & Inventory"_s, u"التخزين والتغليف (Fulfillment)"_s,
                        u"Inventory management, inbound stock, and pick & pack"_s,
                        u"إدارة المخزون، التوريدات، والتجميع والتغليف"_s, u"inventory"_s, 70),
        builtInCategory(u"whatsapp_notifications"_s, u"WhatsApp & Notifications"_s, u"واتساب والإشعارات"_s,
                        u"Automated WhatsApp messages, templates, and alerts"_s,
                        u"رسائل واتساب التلقائية، القوالب، والتنبيهات"_s, u"chat"_s, 80),
        builtInCategory(u"integrations_api"_s, u"Store Integrations & API"_s, u"ربط المتاجر والـ API"_s,
                        u"Shopify, WooCommerce, EasyOrders, and Partner Developer API"_s,
                        u"ربط Shopify وWooCommerce وEasyOrders وواجهة المطورين"_s, u"integration_instructions"_s, 90),
        builtInCategory(u"reports_kpi"_s, u"Reports & KPIs"_s, u"التقارير والمؤشرات"_s,
                        u"Operational reports, accounting, and executive KPIs"_s,
                        u"تقارير التشغيل، المحاسبة، ومؤشرات الأداء"_s, u"analytics"_s, 100),
        builtInCategory(u"hr_payroll"_s, u"HR & Payroll"_s, u"الموارد البشرية"_s,
                        u"Employee management, attendance, and payroll"_s,
                        u"شؤون الموظفين، الحضور والانصراف، والمرتبات"_s, u"badge"_s, 110),
        builtInCategory(u"mobile_desktop_apps"_s, u"Desktop & Mobile Apps"_s, u"تطبيقات الويندوز والموبايل"_s,
                        u"Windows desktop client, Android/iOS apps, and auto-updates"_s,
                        u"نسخة الويندوز، تطبيقات الأندرويد والآيفون، والتحديث التلقائي"_s, u"devices"_s, 120),
        builtInCategory(u"general"_s, u"General / Other"_s, u"عام / أخرى"_s,
                        u"General suggestions to improve the Tarvo platform"_s,
                        u"اقتراحات عامة لتحسين تجربة استخدام نظام ترفو"_s, u"lightbulb"_s, 130),
    };
    return categories;
}

QString FeedbackCategory::labelForSlug(const QString& slug) {
    // The same text as the name of the "general" entry, written out again here; the two must be
    // changed together, as must the English pair below.
    if (slug.isEmpty()) return u"عام / أخرى"_s;
    if (const FeedbackCategory* category = builtInOf(slug)) return category->nameAr;
    return slug;
}

QString FeedbackCategory::localizedLabelForSlug(const QString& slug) {
    if (slug.isEmpty()) return u"General / Other"_s;
    // The English name is optional in the struct, so the Arabic one stands in if an entry has
    // none; the entries above all have one.
    if (const FeedbackCategory* category = builtInOf(slug)) return category->nameEn.value_or(category->nameAr);
    return slug;
}

QString FeedbackCategory::localizedName(bool isEn) const {
    if (!isEn) return nameAr;
    // Trimming serves the blank test alone; the name is returned as stored. With a blank name, the
    // slug "branches" gives "Branches & Zones", and an unlisted slug such as "kiosk" gives
    // "kiosk".
    if (nameEn && !nameEn->trimmed().isEmpty()) return *nameEn;
    return localizedLabelForSlug(slug);
}

}  // namespace tarvo
