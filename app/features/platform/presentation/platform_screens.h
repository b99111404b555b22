#pragma once

namespace tarvo {

class ScreenRegistration;

// "/platform/companies": the platform owner's tenant companies.
extern const ScreenRegistration companyManagementScreen;
// "/platform/company-detail": one tenant's page, for the id the opening page passes or the "id" query.
extern const ScreenRegistration platformCompanyDetailScreen;
// "/platform/versions": the platform owner's application releases.
extern const ScreenRegistration appVersionsManagementScreen;
// "/admin/inter-company": the signed-in company's partnerships and transfers with other carriers.
extern const ScreenRegistration interCompanyScreen;
// "/platform/company-detail" without a company id.
extern const ScreenRegistration missingCompanyIdMessage;

}  // namespace tarvo
