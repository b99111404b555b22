/*
 * Picks the fixed wording, icons and routes of the welcome header for a role, and builds the
 * greeting line. The role tests run in order and the first match returns, so the seller flag
 * matters only to roles that none of them caught. The texts are resolved to plain strings during
 * the call, so a result does not follow a later language change and has to be asked for again, as
 * DashboardScreen::showHeader does.
 */
#include "features/dashboard/presentation/home/dashboard_intent.h"

#include "core/localization/app_localization_context.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"

namespace tarvo {

// An empty role equals none of the tested values, so a profile that is still loading passes every
// role test and gets the store's or the operations texts. The braces fill DashboardIntent by
// position: title, subtitle, badge icon, primary action, further actions. The first three are all
// strings, so swapping two of them would still compile and only show up on screen.
DashboardIntent dashboardIntent(std::optional<UserRole> role, bool seller) {
    if (role == UserRole::platformOwner) {
        return {trText(u"لوحة إدارة المنصة"_s, u"Platform Control Center"_s),
                trText(u"شركات الشحن وأكوادها وشعاراتها ومديريها، وأداء المنصة كلها من مكان واحد."_s,
                       u"Manage 3PL tenants, company codes, branding, tenant admins, and platform-wide performance."_s),
                u"apartment"_s,
                {trText(u"إدارة شركات الشحن"_s, u"Manage Tenants"_s), u"apartment"_s, platformCompaniesRoute()},
                {{trText(u"المستخدمين"_s, u"Users"_s), u"people"_s, adminUsersRoute()},
                 {trText(u"مؤشرات الإدارة"_s, u"Executive KPIs"_s), u"insert_chart"_s, executiveKpiRoute()},
                 {trText(u"التشغيل"_s, u"Operations"_s), u"dashboard_customize"_s, operationsFlowRoute()}}};
    }
    if (role == UserRole::merchant) {
        return {trText(u"بوابة التاجر"_s, u"Merchant Workspace"_s),
                trText(u"شحناتك وبوالصك وطلبات الاستلام وحساباتك في مكان واحد."_s,
                       u"Shipments, waybills, pickup requests, and COD settlements in one workflow."_s),
                u"storefront"_s,
                {trText(u"فتح بوابة التاجر"_s, u"Open Merchant Portal"_s), u"storefront"_s, merchantPortalRoute()},
                {{trText(u"رفع Excel"_s, u"Excel Import"_s), u"upload_file"_s, bulkUploadRoute()},
                 {trText(u"شحنة جديدة"_s, u"New Shipment"_s), u"add_box"_s, createShipmentRoute()},
                 {trText(u"الشحنات"_s, u"Shipments"_s), u"inventory_2"_s, shipmentsRoute()}}};
    }
    // This role has a single further action where the others have three, so code that lays out the
    // secondary list must not count on a fixed length.
    if (role == UserRole::courier) {
        return {trText(u"تطبيق المندوب"_s, u"Courier Operations"_s),
                trText(u"خط السير والتسليم والتحصيل وصور التسليم في شاشة واحدة."_s,
                       u"Assigned route, delivery updates, COD custody, and proof of delivery in one screen."_s),
                u"delivery_dining"_s,
                {trText(u"توصيلاتي"_s, u"My Deliveries"_s), u"route"_s, courierHomeRoute()},
                {{trText(u"المحفظة والعهدة"_s, u"Custody Wallet"_s), u"account_balance_wallet"_s, walletRoute()}}};
    }
    // Comes after the three role tests on purpose: a merchant with seller set to true has already
    // returned with the merchant texts, while an administrator with the same flag gets the
    // store's.
    if (seller) {
        return {trText(u"لوحة متجرك"_s, u"Your store"_s),
                trText(u"أوردراتك، وشركات الشحن اللي معاها، واللي اتسلم ورجع، وفلوسك عند كل شركة."_s,
                       u"Your orders, the carriers that have them, what was delivered and returned, and your money with each carrier."_s),
                u"storefront"_s,
                {trText(u"سلم أوردرات لشركة شحن"_s, u"Hand orders to a carrier"_s), u"outbox"_s, carrierHandoverRoute()},
                {{trText(u"رفع Excel"_s, u"Excel Import"_s), u"upload_file"_s, bulkUploadRoute()},
                 {trText(u"شيت شركة الشحن"_s, u"Carrier sheet"_s), u"table_chart"_s, carrierStatementRoute()},
                 {trText(u"شركات الشحن"_s, u"Carriers"_s), u"local_shipping"_s, carriersRoute()}}};
    }
    // The fallback for whatever is left, which gives every call a result. A role added to UserRole
    // later lands here, or in the store's branch in seller mode, without a compiler warning, so it
    // needs its own test above if it should look different.
    return {trText(u"لوحة تشغيل شركة الشحن"_s, u"3PL Operations Control Center"_s),
            trText(u"الاستلام، المخازن، البوالص، التوزيع، المرتجعات، التحصيل، والتسويات المالية."_s,
                   u"Intake, warehouse hubs, waybills, dispatch, returns, COD custody, and settlements."_s),
            u"dashboard_customize"_s,
            {trText(u"فتح سير العمليات"_s, u"Open Operations Flow"_s), u"account_tree"_s, operationsFlowRoute()},
            {{trText(u"رفع Excel"_s, u"Excel Import"_s), u"upload_file"_s, bulkUploadRoute()},
             {trText(u"البوالص"_s, u"Waybills"_s), u"print"_s, awbSettingsRoute()},
             {trText(u"التقارير"_s, u"Reports"_s), u"analytics"_s, adminReportsRoute()}}};
}

// The language comes from the caller here, not from trText, and the name is appended unchanged: an
// empty name leaves the greeting ending after its comma and space.
QString dashboardGreeting(const QString& name, bool isEn) {
    return isEn ? u"Welcome, "_s + name : u"أهلا، "_s + name;
}

}  // namespace tarvo
