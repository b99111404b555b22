/*
 * Decides, without waiting or changing anything, whether a navigation may go on, must go elsewhere
 * or must end in a sign-out. The rules run in a fixed order and the first answer wins: public
 * pages, then the confined roles and the edition scope, then the pages with their own sign-in
 * rule, and last the rules of the profile's role. Later rules rely on what earlier ones have
 * already settled, so moving one can change who reaches it. decideRoute() wraps the whole chain to
 * stop redirects to the same place.
 */
#include "shell/routes/route_guard_decision.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/router/access_tables.h"
#include "core/router/app_page.h"
#include "core/router/mvp_scope.h"
#include "features/admin/presentation/admin_pages.h"
#include "features/auth/presentation/auth_pages.h"
#include "features/company_setup/presentation/company_setup_pages.h"
#include "features/company_site/presentation/company_site_pages.h"
#include "features/courier/presentation/courier_pages.h"
#include "features/dashboard/presentation/dashboard_pages.h"
#include "features/developer_portal/presentation/developer_portal_pages.h"
#include "features/ecommerce/presentation/ecommerce_pages.h"
#include "features/feedback/presentation/feedback_pages.h"
#include "features/finance/presentation/finance_pages.h"
#include "features/public_site/presentation/public_site_pages.h"
#include "features/shipment_intake/presentation/shipment_intake_pages.h"
#include "features/shipment_management/presentation/shipment_management_pages.h"
#include "shell/routes/route_page_families.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// Compares plain text without regard to path segments: the prefix /a matches /a/b and also /ab. An
// empty list matches nothing.
bool startsWithAny(const QString& text, const QStringList& prefixes) {
    for (const QString& prefix : prefixes)
        if (text.startsWith(prefix)) return true;
    return false;
}

// The page limits of the last step: the role is sent away from every location that begins with one.
bool sentAwayFrom(const QString& role, const QString& location) {
    // A role without an entry in the table gets an empty list and so is not sent away.
    return startsWithAny(location, AccessTables::declared().sentAway.value(role));
}

bool isAdministrator(const QString& role) {
    return role == u"admin" || role == u"platform_owner";
}

// Finance and employee accounts: kept inside their own pages here, and never past this step.
std::optional<GuardAnswer> confinedRoleAnswer(const GuardSituation& s) {
    const QString role = s.profile ? s.profile->role : QString();
    const bool confined = role == u"finance" || role == u"employee";
    // The inactive test comes first: an employee's own home is hidden by the edition scope, which
    // would otherwise let an inactive employee stay there.
    if (confined && s.profile->inactive) return GuardAnswer::signOut();
    if (MvpScope::excludesLocation(s.location) || MvpScope::roleDeniesLocation(role, s.location))
        return GuardAnswer::redirect(roleHomeLocation(role));
    if (confined) return GuardAnswer::proceed();
    return std::nullopt;
}

bool isCourierPage(const QString& location) {
    // The feedback board is matched exactly or when followed by a slash or question mark, so
    // another page whose path merely begins with the same text is not let in.
    const QString& feedback = feedbackBoardPage.path;
    return startsWithAny(location, {courierDashboardPage.path, feedback + u'/', feedback + u'?'}) ||
           location == walletPage.path || location == feedback;
}

// Finance and employee accounts do not arrive here, as confinedRoleAnswer() always answers for
// them. The inactive test stands first so that no page rule can answer before it.
GuardAnswer profileAnswer(const GuardProfile& profile, const QString& location, bool sellerMode) {
    const QString& role = profile.role;
    const QString home = roleHomeLocation(role);
    if (profile.inactive) return GuardAnswer::signOut();
    if (financeDeniedFor(role, location) || branchesDeniedFor(role, location)) return GuardAnswer::redirect(home);
    if (location.startsWith(adminFeedbackPage.path) && role != u"platform_owner")
        return GuardAnswer::redirect(feedbackBoardPage.path);
    if (location.startsWith(demoLeadsPage.path) && role != u"platform_owner") return GuardAnswer::redirect(home);
    if (startsWithAny(location, {companySitePage.path, setupPage.path}) && !isAdministrator(role))
        return GuardAnswer::redirect(home);
    if (carriersDeniedFor(role, location, sellerMode)) return GuardAnswer::redirect(home);

    // Couriers have a closed list of pages, so this returns either way and the rules below deal
    // with other roles only.
    if (role == u"courier")
        return isCourierPage(location) ? GuardAnswer::proceed() : GuardAnswer::redirect(courierDashboardPage.path);
    if (location.startsWith(courierDashboardPage.path)) return GuardAnswer::redirect(home);

    if (role == u"merchant") {
        // The dashboard is barred by exact match, since it is not a merchant's home; further
        // limits come from the access table.
        const bool barred = location == dashboardPage.path || sentAwayFrom(role, location);
        return barred ? GuardAnswer::redirect(home) : GuardAnswer::proceed();
    }
    // Merchants have already returned, so this keeps everyone else out of the shop page.
    if (location.startsWith(ecommercePage.path)) return GuardAnswer::redirect(home);

    if (sentAwayFrom(role, location)) return GuardAnswer::redirect(dashboardPage.path);
    return GuardAnswer::proceed();
}

GuardAnswer decideUnfolded(const GuardSituation& s) {
    // The guard has already asked this before looking up the profile; asking again keeps
    // decideRoute() complete for a caller that goes straight to it.
    if (auto answer = publicPageAnswer(s.location, s.path)) return *answer;
    if (s.signedIn)
        if (auto answer = confinedRoleAnswer(s)) return *answer;

    const auto signedInOr = [&](GuardAnswer signedIn, GuardAnswer signedOut) {
        return s.signedIn ? signedIn : signedOut;
    };
    const GuardAnswer toLogin = GuardAnswer::redirect(loginPage.path);
    // Signed-in users never get here on a hidden page: the step above sent them home.
    if (!s.signedIn && MvpScope::excludesLocation(s.location)) return toLogin;
    // Training needs a sign-in but no particular role, so it is answered before the role rules.
    if (s.path == trainingPage.path) return signedInOr(GuardAnswer::proceed(), toLogin);
    if (s.path == startCompanyPage.path)
        return signedInOr(GuardAnswer::redirect(dashboardPage.path), GuardAnswer::proceed());
    if (s.path.startsWith(customerPortalPage.path)) return GuardAnswer::proceed();

    // Home, login and registration match exactly, while tracking and complaints also cover the
    // paths that begin with theirs.
    const bool publicSet = s.path == publicHomePage.path || s.path == loginPage.path || s.path == registerPage.path ||
                           startsWithAny(s.path, {trackingPage.path, complaintPortalPage.path});
    if (publicSet)
        return signedInOr(GuardAnswer::redirect(roleHomeLocation(s.profile ? s.profile->role : QString())),
                          GuardAnswer::proceed());
    if (!s.signedIn) return toLogin;
    if (!s.profile) return GuardAnswer::proceed();
    return profileAnswer(*s.profile, s.location, s.sellerMode);
}

}  // namespace

// Missing keys leave the defaults, an empty role and an active account. A row with "is_active"
// false is inactive, as is one with any "disabled_at" value other than null; an "is_active" that
// is not a boolean is ignored.
GuardProfile GuardProfile::fromRow(const Json& row) {
    GuardProfile profile;
    if (!row.is_object()) return profile;
    if (const auto role = row.find("role"); role != row.end() && !role->is_null()) profile.role = jsonText(*role);
    const auto active = row.find("is_active");
    const auto disabledAt = row.find("disabled_at");
    profile.inactive = (active != row.end() && active->is_boolean() && !active->get<bool>()) ||
                       (disabledAt != row.end() && !disabledAt->is_null());
    return profile;
}

GuardAnswer GuardAnswer::signOut() { return {Kind::SignOut, loginPage.path}; }

std::optional<GuardAnswer> publicPageAnswer(const QString& location, const QString& path) {
    // The path is compared too, so a query or fragment does not close these pages.
    for (const AppPage* page : {&privacyPage, &termsPage, &accountDeletionPage})
        if (location == page->path || path == page->path) return GuardAnswer::proceed();
    if (startsWithAny(location, {resetPasswordPage.path, mobileResetPasswordPage.stem() + u'/', developersPage.path,
                                 appsPage.path}))
        return GuardAnswer::proceed();
    if (location.startsWith(docsRedirect.path)) return GuardAnswer::redirect(developersPage.path);
    return std::nullopt;
}

// Prevents a redirect loop: an active employee whose own home is hidden by the edition scope is
// redirected to that same home, which comes back here as proceed. The comparison uses the full
// location, query included.
GuardAnswer decideRoute(const GuardSituation& situation) {
    const GuardAnswer answer = decideUnfolded(situation);
    if (answer.kind == GuardAnswer::Kind::Redirect && answer.location == situation.location)
        return GuardAnswer::proceed();
    return answer;
}

}  // namespace tarvo
