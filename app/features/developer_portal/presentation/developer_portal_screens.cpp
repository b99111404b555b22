/*
 * Connects the router with the documentation view. A route state is first reduced to a small
 * argument record, which is then either described as text lines or used to build the view. Whether
 * the view is embedded follows from the route alone, not from a parameter.
 */
#include "features/developer_portal/presentation/developer_portal_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/developer_portal/presentation/developer_portal_pages.h"
#include "features/developer_portal/presentation/screens/developer_documentation_view.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

struct DeveloperDocumentationArguments {
    std::optional<QString> section;
    bool embedded = false;
};

// The query "section" when present (even empty), else a non-empty fragment ("/developers#webhooks"),
// else the path's section ("/developers/orders"); the embedded documentation has none.
DeveloperDocumentationArguments developerDocumentationArguments(const RouteState& s) {
    // Compares the route with the pages' own path fields, so renaming a page's path needs no
    // change here.
    const bool embedded =
        s.routePath == integrationsDocumentationPage.path || s.routePath == adminIntegrationsDocumentationPage.path;
    // The path comes first, then the query, then the fragment:
    // "/developers/orders?section=errors#webhooks" gives "orders". Embedded pages ignore all
    // three.
    std::optional<QString> section;
    if (embedded)
        section = std::nullopt;
    else if (s.pathParameters.contains(u"section"_s))
        section = pathText(s, u"section"_s);
    else if (const auto query = queryText(s, u"section"_s))
        section = query;
    else if (!s.fragment.isEmpty())
        section = s.fragment;
    return {section, embedded};
}

QStringList describe(const DeveloperDocumentationArguments& a) {
    return ArgumentLines().add(u"section"_s, a.section).add(u"embedded"_s, a.embedded);
}

}  // namespace

const ScreenRegistration developerDocumentationScreen = ScreenRegistration::built(
    u"DeveloperDocumentationScreen"_s, developerDocumentationArguments, describe,
    [](const DeveloperDocumentationArguments& a) -> QWidget* { return new DeveloperDocumentationView(a.section, a.embedded); });

}  // namespace tarvo
