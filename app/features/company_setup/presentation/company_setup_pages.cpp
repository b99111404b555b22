/*
 * Describes the set-up wizard's route: its path, the screen it opens, its icon and its
 * two-language menu title.
 */
#include "features/company_setup/presentation/company_setup_pages.h"

#include "core/router/app_page.h"
#include "features/company_setup/presentation/company_setup_screens.h"

namespace tarvo {

const AppPage setupPage{
    .path = u"/setup"_s,
    .opens = bare(companySetupScreen),
    .icon = u"auto_awesome"_s,
    .menu = TitlePair{u"إعداد شركتك"_s, u"Company setup"_s},
};

}  // namespace tarvo
