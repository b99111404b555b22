/*
 * Declares the router entries for the platform's administration pages and the inter-company
 * exchange. An entry pairs a path with the screen it opens inside the shell, its titles and, where
 * wanted, an icon, menu label or access rule. The company detail page instead picks its screen
 * from the route each time.
 */
#include "features/platform/presentation/platform_pages.h"

#include "core/router/app_page.h"
#include "core/router/route_arguments.h"
#include "features/platform/presentation/platform_screens.h"

namespace tarvo {

namespace {

// Without a company id the shell shows the message instead of the company's page.
ScreenRequest companyDetail(const RouteState& state) {
    const TitlePair title{u"تفاصيل الشركة"_s, u"Company Details"_s};
    if (platformCompanyId(state).isEmpty()) return shell(missingCompanyIdMessage, title);
    return shell(platformCompanyDetailScreen, title);
}

}  // namespace

// Opens no screen itself: it carries the path and the roles that are sent away.
const AppPage platformArea{
    .path = u"/platform"_s,
    .access = {.sentAway = {UserRole::customerService, UserRole::hubManager, UserRole::merchant}},
};

const AppPage companiesPage{
    .path = u"/platform/companies"_s,
    .opens = shell(companyManagementScreen, {u"شركات الشحن"_s, u"Carrier Companies"_s}),
    .icon = u"apartment"_s,
    .menu = TitlePair{u"شركات الشحن"_s, u"Carrier Tenants"_s},
};

// Uses chooses rather than opens because the screen depends on the route's company id; it has no
// menu label.
const AppPage companyDetailPage{.path = u"/platform/company-detail"_s, .chooses = companyDetail};

const AppPage appVersionsPage{
    .path = u"/platform/versions"_s,
    .opens = shell(appVersionsManagementScreen, {u"إدارة التحديثات"_s, u"App Releases & Versions"_s}),
    .icon = u"system_update_alt"_s,
    .menu = TitlePair{u"إدارة التحديثات"_s, u"App Releases"_s},
};

// Its path is outside "/platform", so it states its own access rule.
const AppPage interCompanyPage{
    .path = u"/admin/inter-company"_s,
    .opens = shell(interCompanyScreen, {u"ربط شركات الشحن"_s, u"Carrier Network Exchange"_s}),
    .icon = u"swap_horiz"_s,
    .access = {.hiddenByEdition = true},
};

}  // namespace tarvo
