/*
 * Declares a page that carries only a path and the rule sending merchants away.
 */
#include "core/router/admin_area_pages.h"

#include "core/router/app_page.h"

namespace tarvo {

const AppPage adminArea{.path = u"/admin"_s, .access = {.sentAway = {UserRole::merchant}}};

}  // namespace tarvo
