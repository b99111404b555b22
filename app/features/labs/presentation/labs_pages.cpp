/*
 * Describes the "/labs" route: its path, icon, bilingual title and the screen it opens in the
 * shell.
 */
#include "features/labs/presentation/labs_pages.h"

#include "core/router/app_page.h"
#include "features/labs/presentation/labs_screens.h"

namespace tarvo {

const AppPage labsPage{
    .path = u"/labs"_s,
    .kind = instant,
    .opens = shell(labsScreen, {u"مختبر ترفو"_s, u"Tarvo Lab"_s}),
    .icon = u"science"_s,
};

}  // namespace tarvo
