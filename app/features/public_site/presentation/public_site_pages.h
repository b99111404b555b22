#pragma once

namespace tarvo {

struct AppPage;

// The public front: the landing page with the tracking and complaint pages stacked on it, the legal
// pages, the customer portal, the applications and the training library.
extern const AppPage publicHomePage;
extern const AppPage trackingPage;
extern const AppPage complaintPortalPage;
extern const AppPage privacyPage;
extern const AppPage termsPage;
extern const AppPage accountDeletionPage;
extern const AppPage customerPortalPage;
extern const AppPage appsPage;
extern const AppPage trainingPage;

}  // namespace tarvo
