/*
 * Ties each sack route to the screen it opens: the staff's through shell() with its two titles,
 * the courier's through bare().
 */
#include "features/sacks/presentation/sacks_pages.h"

#include "core/router/app_page.h"
#include "features/sacks/presentation/sacks_screens.h"

namespace tarvo {

const AppPage sacksPage{
    .path = u"/admin/sacks"_s,
    .opens = shell(sacksScreen, {u"الشكاير"_s, u"Sacks"_s}),
    .icon = u"inventory_2"_s,
};

const AppPage courierSacksPage{.path = u"/courier/sacks"_s, .opens = bare(courierSacksScreen)};

}  // namespace tarvo
