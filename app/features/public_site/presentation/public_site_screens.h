#pragma once

namespace tarvo {

class ScreenRegistration;

// "/".
extern const ScreenRegistration landingPage;
// "/tracking", with the optional query "awb".
extern const ScreenRegistration trackingScreen;
// "/privacy" and "/terms".
extern const ScreenRegistration legalScreen;
// "/customer".
extern const ScreenRegistration customerPortalScreen;
// "/complaint".
extern const ScreenRegistration complaintPortalScreen;
// "/account-deletion".
extern const ScreenRegistration accountDeletionScreen;
// "/apps".
extern const ScreenRegistration appsDistributionScreen;
// "/training".
extern const ScreenRegistration trainingLibraryScreen;

}  // namespace tarvo
