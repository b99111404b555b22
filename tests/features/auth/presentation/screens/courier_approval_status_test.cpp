/*
 * Checks the texts a courier sees about an application, and the advice given when an account does
 * not fit the installed app. Both come from plain function calls, with no screen built:
 * courierApprovalStatusView turns a status, a company name and a reason into colour, headline,
 * message and button label, and detailsForVariant gives a sentence for an AppVariant. The results
 * depend on the application-wide language, so it is set before the texts are compared, and both
 * tests leave it at Arabic.
 */
#include "core/localization/app_locale_registry.h"
#include "core/theme/app_palette.h"
#include "features/auth/presentation/screens/courier_approval_status.h"
#include "features/auth/presentation/screens/variant_access_denied_screen.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(CourierApprovalStatus, EachStatusHasItsMarkHeadlineMessageAndAction) {
    // The first three fields are the input; the rest is the view expected from it.
    struct Case {
        const char* status;
        const char* company;
        const char* reason;
        quint32 colour;
        const char* headline;
        const char* message;
        const char* action;
    };
    // A reason replaces the rejected message once trimmed, so "  missing papers  " shows as
    // "missing papers", while one of blanks alone gives the advice to contact the company. The
    // pending message treats the company name the same way: "  Acme  " opens it as "Acme", and " "
    // becomes "The shipping company". The status "unknown" gets the general text about approval.
    const Case cases[] = {
        {"rejected", "", "  missing papers  ", AppPalette::red500, "Application Declined", "missing papers",
         "Refresh Status"},
        {"rejected", "", "   ", AppPalette::red500, "Application Declined",
         "Please contact the shipping company to review the decision or update your details.", "Refresh Status"},
        {"approved", "", "", AppPalette::emerald500, "Application Approved",
         "Your courier account is active and ready for dispatch.", "Continue to App"},
        {"signed_out", "", "", AppPalette::amber500, "Application Submitted",
         "Your application has been submitted. The shipping company will review your details before activating your "
         "courier account.",
         "Sign In"},
        {"error", "", "", AppPalette::amber500, "Unable to Refresh Status",
         "Please check your internet connection and try again.", "Refresh Status"},
        {"pending", "  Acme  ", "", AppPalette::amber500, "Application Under Review",
         "Acme is currently reviewing your application. Manifest access will unlock once approved.", "Refresh Status"},
        {"pending", " ", "", AppPalette::amber500, "Application Under Review",
         "The shipping company is currently reviewing your application. Manifest access will unlock once approved.",
         "Refresh Status"},
        {"unknown", "", "", AppPalette::amber500, "Application Status",
         "New courier accounts require approval from the shipping company before dispatch access is granted.",
         "Refresh Status"},
    };
    AppLocaleRegistry::update(u"en"_s);
    for (const auto& c : cases) {
        // "rejected" and "pending" each occur twice, so the trace adds the company and reason to
        // tell the cases apart.
        SCOPED_TRACE(std::string(c.status) + " / " + c.company + c.reason);
        const CourierApprovalStatusView view = courierApprovalStatusView(
            QString::fromUtf8(c.status), QString::fromUtf8(c.company), QString::fromUtf8(c.reason));
        // Red goes with a rejection and emerald with an approval; the other statuses here, the
        // failed refresh included, share amber.
        EXPECT_EQ(view.colour, c.colour);
        EXPECT_EQ(view.headline, QString::fromUtf8(c.headline));
        EXPECT_EQ(view.message, QString::fromUtf8(c.message));
        EXPECT_EQ(view.primaryLabel, QString::fromUtf8(c.action));
    }
    // The two checks below need Arabic, and it is also the language left for later tests.
    AppLocaleRegistry::update(u"ar"_s);
    // The Arabic message names the company in brackets after "the shipping company", and only when named.
    EXPECT_EQ(courierApprovalStatusView(u"pending"_s, u" Acme "_s, QString()).message,
              u"شركة الشحن (Acme) بتراجع بياناتك دلوقتي. هتقدر تستلم شحنات أول ما الطلب يتعتمد."_s);
    EXPECT_EQ(courierApprovalStatusView(u"pending"_s, QString(), QString()).message,
              u"شركة الشحن بتراجع بياناتك دلوقتي. هتقدر تستلم شحنات أول ما الطلب يتعتمد."_s);
}

TEST(VariantAccessDenied, TheFullBuildAsksForTheMatchingApplication) {
    AppLocaleRegistry::update(u"en"_s);
    // The full variant gets a sentence that names no role, while the courier variant says whom it
    // is for.
    EXPECT_EQ(VariantAccessDeniedScreen::detailsForVariant(AppVariant::full),
              u"Please open the application matching your account role or contact your company administrator."_s);
    EXPECT_EQ(VariantAccessDeniedScreen::detailsForVariant(AppVariant::courier),
              u"The Courier App is dedicated to authorized field delivery couriers."_s);
    AppLocaleRegistry::update(u"ar"_s);
}
