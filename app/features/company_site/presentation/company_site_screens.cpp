/*
 * Turns the query of a route into the arguments of the company site settings screen and registers
 * how that screen is built. The registration takes three steps: one function reads the arguments
 * from the route, one describes them as text lines, and a lambda makes the widget from them.
 */
#include "features/company_site/presentation/company_site_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/company_site/presentation/screens/company_site_settings_screen.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

struct CompanySiteArguments {
    std::optional<QString> companyId;  // an empty value counts as absent
    bool requestsTab = false;
};

CompanySiteArguments companySiteArguments(const RouteState& state) {
    std::optional<QString> companyId = queryText(state, u"company_id"_s);
    // "?company_id=" would otherwise pass as an empty id, so it is reset to the same state as a
    // missing query.
    if (companyId && companyId->isEmpty()) companyId.reset();
    return {std::move(companyId), queryFlag(state, u"tab"_s, u"requests"_s)};
}

QStringList describeCompanySite(const CompanySiteArguments& arguments) {
    return ArgumentLines().add(u"companyId"_s, arguments.companyId).add(u"requestsTab"_s, arguments.requestsTab);
}

}  // namespace

const ScreenRegistration companySiteSettingsScreen = ScreenRegistration::built(
    u"CompanySiteSettingsScreen"_s, companySiteArguments, describeCompanySite,
    [](const CompanySiteArguments& arguments) -> QWidget* {
        return new CompanySiteSettingsScreen(arguments.companyId, arguments.requestsTab);
    });

}  // namespace tarvo
