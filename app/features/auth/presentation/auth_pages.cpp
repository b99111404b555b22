/*
 * Ties each account address to the screen that opens there, as constant route entries. The two
 * password-reset addresses open one and the same screen, and they are the entries here that set
 * hiddenByEdition.
 */
#include "features/auth/presentation/auth_pages.h"

#include "core/router/app_page.h"
#include "features/auth/presentation/auth_screens.h"

namespace tarvo {

const AppPage loginPage{.path = u"/login"_s, .opens = bare(loginScreen)};

// Carries the same access flag as the mobile address below; both lead to one screen, so a change
// of access here belongs there too.
const AppPage resetPasswordPage{
    .path = u"/reset-password"_s, .opens = bare(resetPasswordScreen), .access = {.hiddenByEdition = true}};

// The variant segment is not read.
const AppPage mobileResetPasswordPage{.path = u"/mobile/reset-password/:variant"_s,
                                      .opens = bare(resetPasswordScreen),
                                      .access = {.hiddenByEdition = true}};

const AppPage courierOnlyPage{.path = u"/courier-only"_s, .opens = bare(courierAccessDeniedScreen)};

const AppPage courierApprovalPage{.path = u"/courier-approval"_s, .opens = bare(courierApprovalScreen)};

const AppPage registerPage{.path = u"/register"_s, .opens = bare(registerScreen)};

const AppPage startCompanyPage{.path = u"/start-company"_s, .opens = bare(laravelCompanyRegistrationScreen)};

const AppPage appAccessDeniedPage{.path = u"/app-access-denied"_s, .opens = bare(variantAccessDeniedScreen)};

}  // namespace tarvo
