/*
 * Ties the /admin/company-site path to the company site settings screen, with an Arabic and
 * English title and an icon.
 */
#include "features/company_site/presentation/company_site_pages.h"

#include "core/router/app_page.h"
#include "features/company_site/presentation/company_site_screens.h"

namespace tarvo {

const AppPage companySitePage{
    .path = u"/admin/company-site"_s,
    .opens = shell(companySiteSettingsScreen, {u"موقع الشركة"_s, u"Company Site"_s}),
    .icon = u"language"_s,
};

}  // namespace tarvo
