/*
 * Declares the addresses under which the documentation opens: two public pages that show the
 * screen bare, a redirect, and two pages that show it inside the shell with a title.
 */
#include "features/developer_portal/presentation/developer_portal_pages.h"

#include "core/router/app_page.h"
#include "features/developer_portal/presentation/developer_portal_screens.h"

namespace tarvo {

namespace {

const ScreenRequest embeddedDocumentation =
    shell(developerDocumentationScreen, {u"توثيق المطورين والـ API"_s, u"Developer API Documentation"_s});

}  // namespace

const AppPage developersPage{.path = u"/developers"_s, .kind = instant, .opens = bare(developerDocumentationScreen)};

const AppPage developerSectionPage{
    .path = u"/developers/:section"_s, .kind = instant, .opens = bare(developerDocumentationScreen)};

// Has no screen of its own. The target is read from developersPage when the redirect runs, so the
// two addresses cannot drift apart.
const AppPage docsRedirect{
    .path = u"/docs"_s,
    .redirect = [](const RouteState&) { return std::optional<QString>(developersPage.path); },
};

const AppPage integrationsDocumentationPage{
    .path = u"/integrations/documentation"_s,
    .kind = instant,
    .opens = embeddedDocumentation,
    .icon = u"integration_instructions"_s,
    .menu = TitlePair{u"توثيق المطورين"_s, u"Developer Documentation"_s},
};

const AppPage adminIntegrationsDocumentationPage{
    .path = u"/admin/integrations/documentation"_s, .kind = instant, .opens = embeddedDocumentation};

}  // namespace tarvo
