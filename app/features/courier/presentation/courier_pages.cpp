/*
 * Ties the path "/courier" to the dashboard screen, with its titles in both languages and its
 * icon.
 */
#include "features/courier/presentation/courier_pages.h"

#include "core/router/app_page.h"
#include "features/courier/presentation/courier_screens.h"

namespace tarvo {

const AppPage courierDashboardPage{
    .path = u"/courier"_s,
    .opens = shell(courierDashboardScreen, {u"توصيلاتي"_s, u"My Deliveries"_s}),
    .icon = u"local_shipping"_s,
};

}  // namespace tarvo
