/*
 * Registers the public screens under their names, each with a function that creates its widget.
 * Tracking and the legal texts also depend on the route: one function turns the route state into a
 * small argument struct, another describes that struct as lines of text, and the last builds the
 * screen from it. The other screens take nothing from the route.
 */
#include "features/public_site/presentation/public_site_screens.h"

#include "core/router/app_page.h"
#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/public_site/presentation/account_deletion/account_deletion_screen.h"
#include "features/public_site/presentation/apps/apps_distribution_screen.h"
#include "features/public_site/presentation/customer_portal/complaint_portal_screen.h"
#include "features/public_site/presentation/customer_portal/customer_portal_screen.h"
#include "features/public_site/presentation/public_site_pages.h"
#include "features/public_site/presentation/screens/landing_page.h"
#include "features/public_site/presentation/screens/legal_screen.h"
#include "features/public_site/presentation/screens/tracking_screen.h"
#include "features/public_site/presentation/training/training_library_screen.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

// A missing awb stays distinct from an empty one, as it is an optional.
struct TrackingArguments {
    std::optional<QString> awb;
    bool embedded = false;
};

// A route supplies only the shipment number; embedded is false for a screen opened this way.
TrackingArguments trackingArguments(const RouteState& state) { return {queryText(state, u"awb"_s), false}; }

// Lists each member of the struct under its own name, so a new argument needs a line here too.
QStringList describeTracking(const TrackingArguments& arguments) {
    return ArgumentLines().add(u"awb"_s, arguments.awb).add(u"embedded"_s, arguments.embedded);
}

struct LegalArguments {
    LegalDocument document = LegalDocument::privacy;
};

// Compares with termsPage.path instead of a second copy of the text, so changing the path there is
// enough. "/terms" gives the terms; any other path, "/privacy" included, gives the privacy text.
LegalArguments legalArguments(const RouteState& state) {
    return {state.routePath == termsPage.path ? LegalDocument::terms : LegalDocument::privacy};
}

// Has two outcomes, like legalArguments: a further document would be described as "privacy" until
// it gets a case of its own.
QStringList describeLegal(const LegalArguments& arguments) {
    return ArgumentLines().add(u"document"_s, arguments.document == LegalDocument::terms ? u"terms"_s : u"privacy"_s);
}

}  // namespace

const ScreenRegistration landingPage = ScreenRegistration::built(u"LandingPage"_s, [] { return new LandingPage; });
// The functions share TrackingArguments: what trackingArguments returns is what the builder
// receives. The builder passes both members on, so the screen itself never reads the route.
const ScreenRegistration trackingScreen = ScreenRegistration::built(
    u"TrackingScreen"_s, trackingArguments, describeTracking, [](const TrackingArguments& arguments) -> QWidget* {
        return new TrackingScreen(arguments.awb, arguments.embedded);
    });
// One registration serves both legal pages; the document in the arguments is all that differs
// between them.
const ScreenRegistration legalScreen = ScreenRegistration::built(
    u"LegalScreen"_s, legalArguments, describeLegal,
    [](const LegalArguments& arguments) -> QWidget* { return new LegalScreen(arguments.document); });
// Without arguments, the creating function is enough. It makes a new widget at each call, with no
// parent set here.
const ScreenRegistration customerPortalScreen =
    ScreenRegistration::built(u"CustomerPortalScreen"_s, [] { return new CustomerPortalScreen; });
const ScreenRegistration complaintPortalScreen =
    ScreenRegistration::built(u"ComplaintPortalScreen"_s, [] { return new ComplaintPortalScreen; });
const ScreenRegistration accountDeletionScreen =
    ScreenRegistration::built(u"AccountDeletionScreen"_s, [] { return new AccountDeletionScreen; });
const ScreenRegistration appsDistributionScreen =
    ScreenRegistration::built(u"AppsDistributionScreen"_s, [] { return new AppsDistributionScreen; });
const ScreenRegistration trainingLibraryScreen =
    ScreenRegistration::built(u"TrainingLibraryScreen"_s, [] { return new TrainingLibraryScreen; });

}  // namespace tarvo
