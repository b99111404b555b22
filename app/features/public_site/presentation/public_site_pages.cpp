/*
 * Ties each public path to the screen registration that opens it. Most pages use bare and give
 * only a path; those with a menu entry add an icon and a title in Arabic and English.
 */
#include "features/public_site/presentation/public_site_pages.h"

#include "core/router/app_page.h"
#include "features/public_site/presentation/public_site_screens.h"

namespace tarvo {

const AppPage publicHomePage{.path = u"/"_s, .opens = bare(landingPage)};

const AppPage trackingPage{.path = u"/tracking"_s, .opens = bare(trackingScreen)};

const AppPage complaintPortalPage{
    .path = u"/complaint"_s,
    .opens = bare(complaintPortalScreen),
    .icon = u"support_agent"_s,
    .menu = TitlePair{u"تقديم شكوى"_s, u"Submit Support Ticket"_s},
};

// Shares legalScreen with the terms page. The registration tells them apart by the route's path.
const AppPage privacyPage{.path = u"/privacy"_s, .opens = bare(legalScreen)};

const AppPage termsPage{.path = u"/terms"_s, .opens = bare(legalScreen)};

const AppPage accountDeletionPage{.path = u"/account-deletion"_s, .opens = bare(accountDeletionScreen)};

const AppPage customerPortalPage{.path = u"/customer"_s, .opens = bare(customerPortalScreen)};

const AppPage appsPage{
    .path = u"/apps"_s,
    .kind = instant,
    .opens = bare(appsDistributionScreen),
    .icon = u"install_mobile"_s,
    .menu = TitlePair{u"التطبيقات"_s, u"Mobile & Desktop Apps"_s},
};

// The one page here opened through shell, which takes its own title pair, worded differently from
// the menu's. It also sets its access explicitly, for every role.
const AppPage trainingPage{
    .path = u"/training"_s,
    .kind = instant,
    .opens = shell(trainingLibraryScreen, {u"مكتبة التدريب والتشغيل"_s, u"Training & Onboarding Library"_s}),
    .icon = u"ondemand_video"_s,
    .menu = TitlePair{u"دليل التشغيل والتدريب"_s, u"Training & Guides"_s},
    .access = {.openToEveryRole = true},
};

}  // namespace tarvo
