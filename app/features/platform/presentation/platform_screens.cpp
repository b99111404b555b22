/*
 * Registers the screens that the platform's routes open, each under a name and with a function
 * that builds a new widget. The plain ones need no arguments; the company detail screen is built
 * from an id taken from the route.
 */
#include "features/platform/presentation/platform_screens.h"

#include "core/presentation/centered_message_view.h"
#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/platform/presentation/companies/company_management_screen.h"
#include "features/platform/presentation/detail/platform_company_detail_screen.h"
#include "features/platform/presentation/exchange/inter_company_screen.h"
#include "features/platform/presentation/versions/app_versions_management_screen.h"

namespace tarvo {

const ScreenRegistration companyManagementScreen =
    ScreenRegistration::built(u"CompanyManagementScreen"_s, [] { return new CompanyManagementScreen; });

// platformCompanyId reads the id from the route, the first lambda lists it as a named argument
// line, and the second builds the screen with it. The page table tests the same function's result
// for emptiness, so both must keep using one reader.
const ScreenRegistration platformCompanyDetailScreen = ScreenRegistration::built(
    u"PlatformCompanyDetailScreen"_s, platformCompanyId,
    [](const QString& id) -> QStringList { return ArgumentLines().add(u"companyId"_s, id); },
    [](const QString& id) -> QWidget* { return new PlatformCompanyDetailScreen(id); });

const ScreenRegistration appVersionsManagementScreen = ScreenRegistration::built(
    u"AppVersionsManagementScreen"_s, [] { return new AppVersionsManagementScreen; });

const ScreenRegistration interCompanyScreen =
    ScreenRegistration::built(u"InterCompanyScreen"_s, [] { return new InterCompanyScreen; });

const ScreenRegistration missingCompanyIdMessage = ScreenRegistration::built(
    u"MissingCompanyIdMessage"_s,
    [] { return new CenteredMessageView(u"لا يوجد معرف شركة"_s, u"Company ID is missing"_s); });

}  // namespace tarvo
