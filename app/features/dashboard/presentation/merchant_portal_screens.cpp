/*
 * Ties three screen names to the functions that build their widgets. The portal and the returns
 * list need nothing from the location; the detail screen goes through a small arguments struct,
 * read from the route state, described as text lines and then handed to the builder.
 */
#include "features/dashboard/presentation/merchant_portal_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/dashboard/presentation/merchant/merchant_portal_screen.h"
#include "features/dashboard/presentation/merchant/merchant_return_detail_screen.h"
#include "features/dashboard/presentation/merchant/merchant_returns_screen.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

struct MerchantReturnDetailArguments {
    QString returnId;  // empty when the location has none
};

// The braces fill the struct in field order, so a second field needs its value added here in the
// same place.
MerchantReturnDetailArguments merchantReturnDetailArguments(const RouteState& state) {
    return {pathText(state, u"id"_s)};
}

QStringList describeMerchantReturnDetail(const MerchantReturnDetailArguments& arguments) {
    return ArgumentLines().add(u"returnId"_s, arguments.returnId);
}

}  // namespace

const ScreenRegistration merchantPortalScreen =
    ScreenRegistration::built(u"MerchantPortalScreen"_s, [] { return new MerchantPortalScreen; });

const ScreenRegistration merchantReturnsScreen =
    ScreenRegistration::built(u"MerchantReturnsScreen"_s, [] { return new MerchantReturnsScreen; });

const ScreenRegistration merchantReturnDetailScreen = ScreenRegistration::built(
    u"MerchantReturnDetailScreen"_s, merchantReturnDetailArguments, describeMerchantReturnDetail,
    [](const MerchantReturnDetailArguments& arguments) -> QWidget* {
        // An empty id still builds the screen; nothing here turns such a location away.
        return new MerchantReturnDetailScreen(arguments.returnId);
    });

}  // namespace tarvo
