/*
 * Builds the bottom navigation bar for a role and works out which of its items is lit for a
 * location. bottomBarItems picks a list by role, labels it in Arabic or English and closes it with
 * the "More" item. selectedBottomBarIndex takes such a list with the current location and falls
 * back to "More" when no other item matches. Nothing is kept between calls, so an index is valid
 * only for the list it was computed from.
 */
#include "core/presentation/shell/bottom_bar_items.h"

#include "core/presentation/shell/sidebar_routes.h"
#include "core/presentation/shell/sidebar_sections.h"

namespace tarvo {

QList<NavItem> bottomBarItems(const std::optional<UserProfile>& profile, bool hasCompany, bool sellerMode,
                              bool english) {
    // A missing profile and an employee get an empty list, without even "More". Returning here
    // also makes the later uses of profile-> valid.
    if (!profile || profile->role == UserRole::employee) return {};
    const auto item = [english](const QString& icon, const QString& ar, const QString& en, const QString& route,
                                QStringList alsoUnder = {}) {
        return NavItem{icon, english ? en : ar, route, std::move(alsoUnder)};
    };
    QList<NavItem> items;
    switch (profile->role) {
    case UserRole::merchant:
        items = {item(u"storefront"_s, u"بوابتي"_s, u"Portal"_s, u"/merchant-portal"_s),
                 item(u"local_shipping"_s, u"شحناتي"_s, u"Shipments"_s, u"/shipments"_s),
                 item(u"assignment_return"_s, u"مرتجعاتي"_s, u"Returns"_s, u"/merchant/returns"_s),
                 item(u"account_balance_wallet"_s, u"فلوسي"_s, u"My Money"_s, u"/wallet"_s,
                      {u"/merchant/invoices"_s})};
        break;
    case UserRole::courier:
        items = {item(u"local_shipping"_s, u"توصيلاتي"_s, u"Deliveries"_s, u"/courier"_s),
                 item(u"account_balance_wallet"_s, u"محفظتي"_s, u"Wallet"_s, u"/wallet"_s)};
        break;
    case UserRole::customerService:
        items = {item(u"dashboard"_s, u"الرئيسية"_s, u"Home"_s, u"/dashboard"_s),
                 item(u"local_shipping"_s, u"الشحنات"_s, u"Shipments"_s, u"/shipments"_s),
                 item(u"support_agent"_s, u"خدمة العملاء"_s, u"Support"_s, u"/admin/customer-service-center"_s),
                 item(u"assignment_return"_s, u"المرتجعات"_s, u"Returns"_s, u"/admin/returns"_s)};
        break;
    case UserRole::finance:
        items = {item(u"account_balance"_s, u"المالية"_s, u"Finance"_s, u"/finance"_s),
                 item(u"payments"_s, u"العهد"_s, u"Custody"_s, u"/finance/custody"_s),
                 item(u"fact_check"_s, u"التسويات"_s, u"Settlements"_s, u"/finance/settlements"_s),
                 item(u"receipt_long"_s, u"الفواتير"_s, u"Invoices"_s, u"/finance/invoices"_s)};
        break;
    case UserRole::admin:
    case UserRole::operation:
    case UserRole::hubManager:
        // Seller mode changes the list for these three roles and has no effect on the others.
        // Outside it they fall through to the platform owner's list.
        if (sellerMode) {
            items = {item(u"dashboard"_s, u"الرئيسية"_s, u"Home"_s, u"/dashboard"_s),
                     item(u"inventory_2"_s, u"الأوردرات"_s, u"Orders"_s, u"/shipments"_s),
                     item(u"local_shipping"_s, u"شركات الشحن"_s, u"Carriers"_s, u"/carriers"_s)};
            break;
        }
        [[fallthrough]];
    case UserRole::platformOwner: {
        items = {item(u"dashboard"_s, u"الرئيسية"_s, u"Home"_s, u"/dashboard"_s),
                 item(u"local_shipping"_s, u"الشحنات"_s, u"Shipments"_s, u"/shipments"_s),
                 item(u"dashboard_customize"_s, u"التشغيل"_s, u"Operations"_s, u"/admin/operations-flow"_s)};
        // Admins get Reports unconditionally, owners need a company context, and operation staff
        // need the "company" scope. Hub managers also come through here but meet none of the three
        // conditions.
        const bool reports = profile->role == UserRole::admin ||
                             (profile->role == UserRole::platformOwner && ownerHasCompanyContext(hasCompany, profile)) ||
                             (profile->role == UserRole::operation && profile->staffScope == u"company"_s);
        if (reports) items.append(item(u"analytics"_s, u"التقارير"_s, u"Reports"_s, u"/admin/reports"_s));
        break;
    }
    case UserRole::employee:
        break;
    }
    // Added after the switch so that it stays last: a merchant ends up with five items, a courier
    // with three.
    items.append(item(u"keyboard_control"_s, u"المزيد"_s, u"More"_s, moreItemRoute));
    return items;
}

int selectedBottomBarIndex(const QList<NavItem>& items, const QString& location) {
    if (items.isEmpty()) return -1;
    const QString path = locationPath(location);
    int more = -1;
    for (int i = 0; i < items.size(); ++i) {
        const NavItem& item = items[i];
        // "More" is only remembered as the fallback and never compared with the path.
        if (item.route == moreItemRoute) {
            if (more < 0) more = i;
            continue;
        }
        // The added slash keeps the match to whole segments: "/shipments/12" is below
        // "/shipments", "/shipments-old" is not. The dashboard is lit by its exact path alone.
        const bool below = item.route != u"/dashboard" && path.startsWith(item.route + u'/');
        // Lets an item claim pages outside its own route: "/merchant/invoices/7" lights a
        // merchant's wallet item, index 3.
        const bool further = std::any_of(item.alsoSelectedUnder.cbegin(), item.alsoSelectedUnder.cend(),
                                         [&](const QString& p) { return path == p || path.startsWith(p + u'/'); });
        if (path == item.route || below || further) return i;
    }
    // Index 0 is returned only for a list that has no "More" item.
    return more >= 0 ? more : 0;
}

}  // namespace tarvo
