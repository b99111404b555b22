/*
 * Ties the courier map's address, titles, icon and menu entry to its registered screen; the
 * English title and menu label differ.
 */
#include "features/courier_tracking/presentation/courier_tracking_pages.h"

#include "core/router/app_page.h"
#include "features/courier_tracking/presentation/courier_tracking_screens.h"

namespace tarvo {

const AppPage courierMapPage{
    .path = u"/admin/courier-map"_s,
    .opens = shell(courierLiveMapScreen, {u"خريطة المناديب الحية"_s, u"Live Courier Map"_s}),
    .icon = u"radar"_s,
    .menu = TitlePair{u"خريطة المناديب الحية"_s, u"Live Fleet Map"_s},
};

}  // namespace tarvo
