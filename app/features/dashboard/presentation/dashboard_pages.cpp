/*
 * Describes four routes as constant records: a path, the screen it opens inside the shell, and
 * titles in Arabic first and English second. The dashboard and the portal also set a menu title
 * and the instant kind, which both returns pages leave at their defaults.
 */
#include "features/dashboard/presentation/dashboard_pages.h"

#include "core/router/app_page.h"
#include "features/dashboard/presentation/dashboard_screens.h"
#include "features/dashboard/presentation/merchant_portal_screens.h"

namespace tarvo {

// Keep the include of dashboard_pages.h: without its extern declarations these constants would
// have internal linkage.
const AppPage dashboardPage{
    .path = u"/dashboard"_s,
    .kind = instant,
    .opens = shell(labAwareDashboard, {u"نظرة عامة"_s, u"Overview"_s}),
    .icon = u"dashboard"_s,
    .menu = TitlePair{u"الرئيسية"_s, u"Overview"_s},
};

const AppPage merchantPortalPage{
    .path = u"/merchant-portal"_s,
    .kind = instant,
    .opens = shell(merchantPortalScreen, {u"بوابة التاجر"_s, u"Merchant Portal"_s}),
    .icon = u"storefront"_s,
    .menu = TitlePair{u"بوابتي"_s, u"My Portal"_s},
};

const AppPage merchantReturnsPage{
    .path = u"/merchant/returns"_s,
    .opens = shell(merchantReturnsScreen, {u"مرتجعاتي"_s, u"My Returns"_s}),
    .icon = u"assignment_return"_s,
};

const AppPage merchantReturnDetailPage{
    .path = u"/merchant/returns/:id"_s,
    .opens = shell(merchantReturnDetailScreen, {u"تفاصيل المرتجع"_s, u"Return Details"_s}),
};

}  // namespace tarvo
