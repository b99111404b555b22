#pragma once

namespace tarvo {

struct AppPage;

// Platform administration: the tenant companies and the releases under "/platform", which only the
// platform's own staff reach, and the inter-company exchange.
extern const AppPage platformArea;
extern const AppPage companiesPage;
extern const AppPage companyDetailPage;
extern const AppPage appVersionsPage;
extern const AppPage interCompanyPage;

}  // namespace tarvo
