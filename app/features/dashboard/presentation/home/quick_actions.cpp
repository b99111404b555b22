/*
 * Decides which shortcuts a user gets on the dashboard, and how large and how far apart their
 * tiles are. Merchant, courier and seller mode have fixed lists, while staff roles share one table
 * filtered by a letter per role. Nothing is stored here: labels are resolved in each call, so a
 * caller has to ask again after a language switch.
 */
#include "features/dashboard/presentation/home/quick_actions.h"

#include "core/localization/app_localization_context.h"
#include "core/router/home_routes.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"

#include <algorithm>

namespace tarvo {

namespace {

constexpr int narrowScreen = 430;

bool isStaffRole(std::optional<UserRole> role) {
    return role && (*role == UserRole::platformOwner || *role == UserRole::admin || *role == UserRole::operation ||
                    *role == UserRole::hubManager || *role == UserRole::customerService);
}

}  // namespace

// The order of the tests matters: merchant and courier are settled before `seller` is looked at,
// so the flag does not change their tiles. A platform owner skips the seller list and goes on to
// the staff table.
QList<DashboardAction> quickActionsFor(std::optional<UserRole> role, bool seller) {
    if (role == UserRole::merchant) {
        return {{trText(u"الشحنات"_s, u"Shipments"_s), u"inventory_2"_s, shipmentsRoute()},
                {trText(u"إنشاء شحنة"_s, u"Create Shipment"_s), u"add_box"_s, createShipmentRoute()},
                {trText(u"رفع شحنات Excel"_s, u"Bulk Excel Import"_s), u"upload_file"_s, bulkUploadRoute()},
                {trText(u"رصيد المحفظة"_s, u"Wallet Balance"_s), u"account_balance_wallet"_s, walletRoute()}};
    }
    if (role == UserRole::courier) return {{trText(u"توصيلاتي"_s, u"My Deliveries"_s), u"local_shipping"_s, courierHomeRoute()}};
    // An empty optional also differs from `platformOwner`, so with `seller` set a missing role
    // gets these tiles too.
    if (seller && role != UserRole::platformOwner) {
        return {{trText(u"كل الأوردرات"_s, u"All orders"_s), u"inventory_2"_s, shipmentsRoute()},
                {trText(u"أوردر جديد"_s, u"New order"_s), u"add_box"_s, createShipmentRoute()},
                {trText(u"رفع Excel"_s, u"Excel import"_s), u"upload_file"_s, bulkUploadRoute()},
                {trText(u"سلم لشركة شحن"_s, u"Hand to a carrier"_s), u"outbox"_s, carrierHandoverRoute()},
                {trText(u"شيت شركة الشحن"_s, u"Carrier sheet"_s), u"table_chart"_s, carrierStatementRoute()},
                {trText(u"استلام مرتجع"_s, u"Receive returns"_s), u"assignment_return"_s, carrierReturnsRoute()},
                {trText(u"شركات الشحن"_s, u"Carriers"_s), u"local_shipping"_s, carriersRoute()},
                {trText(u"إعدادات البوليصة"_s, u"AWB Settings"_s), u"tune"_s, awbSettingsRoute()}};
    }
    if (!isStaffRole(role)) return {};
    // Which staff roles see a tile: O platform owner, A administrator, P operation, H hub manager, C customer service.
    const auto roleLetter = [](UserRole staff) {
        switch (staff) {
        case UserRole::platformOwner: return u'O';
        case UserRole::admin: return u'A';
        case UserRole::operation: return u'P';
        case UserRole::hubManager: return u'H';
        // Only customer service gets here, because `isStaffRole` has already turned away the other
        // roles. A role newly added to `isStaffRole` needs its own case, or it would see the
        // customer service tiles.
        default: return u'C';
        }
    };
    // Built anew on each call and not static, since a static table would keep the labels of the
    // language in force at the first call.
    const struct {
        QString label;
        const char16_t* icon;
        QString route;
        const char16_t* roles;
    } tiles[] = {
        {trText(u"مركز الشحنات"_s, u"Shipments Hub"_s), u"inventory_2", shipmentsRoute(), u"OAPHC"},
        {trText(u"إنشاء شحنة"_s, u"Create Shipment"_s), u"add_box", createShipmentRoute(), u"OAP"},
        {trText(u"رفع Excel"_s, u"Excel Bulk Import"_s), u"upload_file", bulkUploadRoute(), u"OAP"},
        {trText(u"إعدادات البوليصة"_s, u"AWB Settings"_s), u"tune", awbSettingsRoute(), u"OAP"},
        {trText(u"أسعار الشحن والمناطق"_s, u"Zones & Tariffs"_s), u"price_change", zonesRoute(), u"OAP"},
        {trText(u"المرتجعات"_s, u"Returns"_s), u"assignment_return", returnsManagementRoute(), u"OAPHC"},
        {trText(u"المخازن والشيتات"_s, u"Warehouse & Runsheets"_s), u"warehouse", warehouseRoute(), u"OAPH"},
        {trText(u"تعيين المناديب"_s, u"Courier Dispatch"_s), u"delivery_dining", dispatchRoute(), u"OAPH"},
        {trText(u"خريطة المناديب"_s, u"Live Courier Map"_s), u"map", courierMapRoute(), u"OAPH"},
        {trText(u"التحصيل والتسويات"_s, u"COD & Settlements"_s), u"account_balance_wallet", adminAccountingRoute(), u"OAP"},
        {trText(u"تقارير التشغيل"_s, u"Operations Reports"_s), u"analytics", adminReportsRoute(), u"OAPHC"},
        {trText(u"المستخدمين"_s, u"Users"_s), u"people", adminUsersRoute(), u"OA"},
        {trText(u"الأمان والسجلات"_s, u"Audit & Security"_s), u"security", auditSecurityRoute(), u"OA"},
    };
    const QChar letter = roleLetter(*role);
    QList<DashboardAction> shown;
    // Keeps the table's order. A tile marked `OAPH`, for example, is left out for customer
    // service, whose letter is C.
    for (const auto& tile : tiles)
        if (QString::fromUtf16(tile.roles).contains(letter)) shown.append({tile.label, QString::fromUtf16(tile.icon), tile.route});
    return shown;
}

quint32 dashboardAccent(const QString& icon) {
    if (icon == u"assignment_return") return AppPalette::red500;
    if (icon == u"security") return AppPalette::sky500;
    return AppPalette::cyan500;
}

// From 430 up the size is fixed. Below that, a width of 360 gives (360 - 58) / 2 = 151, while 320
// gives 131, which is raised to 138. A width of 0 also ends at 138.
QSizeF quickActionTileSize(int screenWidth) {
    if (screenWidth >= narrowScreen) return {184, 102};
    return {std::clamp((screenWidth - 58) / 2.0, 138.0, 190.0), 92};
}

int quickActionSpacing(int screenWidth) { return screenWidth < narrowScreen ? 10 : 16; }

}  // namespace tarvo
