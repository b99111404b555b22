#pragma once

namespace tarvo {

struct AppPage;

// The partner API documentation: the public pages, the old "/docs" address that leads to them, and the
// copies embedded in the integration settings.
extern const AppPage developersPage;
extern const AppPage developerSectionPage;
extern const AppPage docsRedirect;
extern const AppPage integrationsDocumentationPage;
extern const AppPage adminIntegrationsDocumentationPage;

}  // namespace tarvo
