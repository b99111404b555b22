#pragma once

namespace tarvo {

struct AppPage;

// Signing in and up, password resets, and the pages that tell an account it has no way in.
extern const AppPage loginPage;
extern const AppPage resetPasswordPage;
extern const AppPage mobileResetPasswordPage;
extern const AppPage courierOnlyPage;
extern const AppPage courierApprovalPage;
extern const AppPage registerPage;
extern const AppPage startCompanyPage;
extern const AppPage appAccessDeniedPage;

}  // namespace tarvo
