/*
 * Decides, for one location and one account state, whether the page opens, another location opens
 * instead, or the user is signed out. decideRoute runs decideUnfolded, whose steps stand in order
 * and end at the first answer: public pages, confined roles, hidden pages, paths with a rule of
 * their own, the public set, and last profileAnswer for the role rules. Moving a step changes
 * which rule wins. Redirect targets are judged again by the same rules, so a target must itself be
 * let through or the redirects would go on.
 */
#include "core/router/route_guard_decision.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/router/mvp_scope.h"
#include "core/router/route_page_families.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// Plain text prefixes with no segment boundary: "/admin" also covers "/admin-accounting" and
// "/admin/users".
bool startsWithAny(const QString& text, const QStringList& prefixes) {
    for (const QString& prefix : prefixes)
        if (text.startsWith(prefix)) return true;
    return false;
}

// Pages a role is sent away from by the last step, tested as prefixes of the location.
const QStringList& customerServiceBarred() {
    static const QStringList locations{"/platform", "/admin-accounting", "/admin/merchant-settlement", "/admin/ledger",
                                       "/admin/reports/accounting", "/admin/sales-commissions", "/admin/kpi",
                                       "/admin/audit-security", "/admin/users", "/shipments/deleted", "/integrations",
                                       "/zones"};
    return locations;
}

const QStringList& hubManagerBarred() {
    static const QStringList locations{"/platform", "/admin-accounting", "/admin/merchant-settlement", "/admin/ledger",
                                       "/admin/reports/accounting", "/admin/sales-commissions", "/admin/kpi",
                                       "/admin/audit-security", "/admin/users", "/admin/feedback",
                                       "/admin/notifications", "/integrations"};
    return locations;
}

const QStringList& merchantBarred() {
    // The bare "/admin" bars the whole administration area, where the lists for the desk roles
    // name single pages.
    static const QStringList locations{"/warehouse", "/zones", "/shipments/deleted", "/admin", "/platform",
                                       "/integrations"};
    return locations;
}

bool isAdministrator(const QString& role) {
    return role == u"admin" || role == u"platform_owner";
}

// Finance and employee accounts: kept inside their own pages here, and never past this step.
std::optional<GuardAnswer> confinedRoleAnswer(const GuardSituation& s) {
    const QString role = s.profile ? s.profile->role : QString();
    // True only when a profile is present, since a missing one leaves the role empty; the profile
    // is dereferenced below on that ground.
    const bool confined = role == u"finance" || role == u"employee";
    // The inactive test comes first: an employee's own home is hidden by the edition scope, which
    // would otherwise let an inactive employee stay there.
    if (confined && s.profile->inactive) return GuardAnswer::signOut();
    // Applies to every signed-in role, not just the confined ones. With no profile the role is
    // empty and its home is "/dashboard".
    if (MvpScope::excludesLocation(s.location) || MvpScope::roleDeniesLocation(role, s.location))
        return GuardAnswer::redirect(roleHomeLocation(role));
    // Finance and employee accounts end here, so profileAnswer does not see them.
    if (confined) return GuardAnswer::proceed();
    return std::nullopt;
}

GuardAnswer profileAnswer(const GuardProfile& profile, const QString& location, bool sellerMode) {
    const QString& role = profile.role;
    const QString home = roleHomeLocation(role);
    // Comes before the role rules, so an inactive account is signed out and not merely redirected.
    if (profile.inactive) return GuardAnswer::signOut();
    // For example, a hub_manager at "/finance/transactions" is denied by financeDeniedFor and goes
    // to "/dashboard", while "/finance/custody" passes this line.
    if (financeDeniedFor(role, location) || branchesDeniedFor(role, location)) return GuardAnswer::redirect(home);
    if (location.startsWith(u"/admin/feedback") && role != u"platform_owner")
        return GuardAnswer::redirect(u"/feedback"_s);
    if (startsWithAny(location, {"/admin/company-site", "/setup"}) && !isAdministrator(role))
        return GuardAnswer::redirect(home);
    if (carriersDeniedFor(role, location, sellerMode)) return GuardAnswer::redirect(home);

    // Couriers have an allow list: whatever it does not name leads to "/courier". The roles below
    // have deny lists instead, so a new page is open to them until it is listed.
    if (role == u"courier") {
        // "/feedback" is matched exactly or with "/" or "?" after it, so that a longer word
        // starting the same way does not count.
        const bool courierPage = startsWithAny(location, {"/courier", "/feedback/", "/feedback?"}) ||
                                 location == u"/wallet" || location == u"/feedback";
        return courierPage ? GuardAnswer::proceed() : GuardAnswer::redirect(u"/courier"_s);
    }
    // Couriers have already returned above, so this turns away the other roles.
    if (location.startsWith(u"/courier")) return GuardAnswer::redirect(home);

    if (role == u"merchant") {
        // The merchant's home, "/merchant-portal", matches none of these prefixes, so the redirect
        // ends there.
        const bool barred = location == u"/dashboard" || startsWithAny(location, merchantBarred());
        return barred ? GuardAnswer::redirect(home) : GuardAnswer::proceed();
    }
    if (location.startsWith(u"/merchant/ecommerce")) return GuardAnswer::redirect(home);

    // Both roles have "/dashboard" as their home, and neither list holds it. A role without a
    // list, such as operation, falls through to proceed.
    if ((role == u"customer_service" && startsWithAny(location, customerServiceBarred())) ||
        (role == u"hub_manager" && startsWithAny(location, hubManagerBarred())))
        return GuardAnswer::redirect(u"/dashboard"_s);
    return GuardAnswer::proceed();
}

GuardAnswer decideUnfolded(const GuardSituation& s) {
    if (auto answer = publicPageAnswer(s.location, s.path)) return *answer;
    if (s.signedIn)
        if (auto answer = confinedRoleAnswer(s)) return *answer;

    // Both answers are built before one is picked, so the arguments must be plain values without
    // side effects.
    const auto signedInOr = [&](GuardAnswer signedIn, GuardAnswer signedOut) {
        return s.signedIn ? signedIn : signedOut;
    };
    const GuardAnswer toLogin = GuardAnswer::redirect(u"/login"_s);
    // Signed-in users never get here on a hidden page: the step above sent them home.
    if (!s.signedIn && MvpScope::excludesLocation(s.location)) return toLogin;
    if (s.path == u"/training") return signedInOr(GuardAnswer::proceed(), toLogin);
    // A signed-in user is sent to "/dashboard" whatever the role; the next pass then moves a
    // merchant or courier on to their own home.
    if (s.path == u"/start-company")
        return signedInOr(GuardAnswer::redirect(u"/dashboard"_s), GuardAnswer::proceed());
    if (s.path.startsWith(u"/customer")) return GuardAnswer::proceed();

    // "/" and the two account pages need the exact path, since as a prefix "/" would match every
    // path.
    const bool publicSet = s.path == u"/" || s.path == u"/login" || s.path == u"/register" ||
                           startsWithAny(s.path, {"/tracking", "/complaint"});
    // Signed-in users do not stay on these pages; a courier opening "/login" is sent to
    // "/courier". While the profile is absent, the target is "/dashboard".
    if (publicSet)
        return signedInOr(GuardAnswer::redirect(roleHomeLocation(s.profile ? s.profile->role : QString())),
                          GuardAnswer::proceed());
    if (!s.signedIn) return toLogin;
    // Without a profile there is no role to judge by, so the role rules wait for a call that
    // carries one.
    if (!s.profile) return GuardAnswer::proceed();
    return profileAnswer(*s.profile, s.location, s.sellerMode);
}

}  // namespace

GuardProfile GuardProfile::fromRow(const Json& row) {
    GuardProfile profile;
    // A row that is not an object, such as JSON null, yields the default profile.
    if (!row.is_object()) return profile;
    if (const auto role = row.find("role"); role != row.end() && !role->is_null()) profile.role = jsonText(*role);
    const auto active = row.find("is_active");
    const auto disabledAt = row.find("disabled_at");
    // Either sign is enough: is_active being exactly the JSON value false, or disabled_at holding
    // anything but null. A missing is_active does not make the profile inactive, and {"is_active":
    // true, "disabled_at": "x"} is inactive.
    profile.inactive = (active != row.end() && active->is_boolean() && !active->get<bool>()) ||
                       (disabledAt != row.end() && !disabledAt->is_null());
    return profile;
}

// Takes no account state, so its answer is the same for signed-in and signed-out users; nothing
// means the later steps decide.
std::optional<GuardAnswer> publicPageAnswer(const QString& location, const QString& path) {
    for (const char* page : {"/privacy", "/terms", "/account-deletion"})
        if (location == QLatin1String(page) || path == QLatin1String(page)) return GuardAnswer::proceed();
    if (startsWithAny(location, {"/reset-password", "/mobile/reset-password/", "/developers", "/apps"}))
        return GuardAnswer::proceed();
    // The target "/developers" is let through by the test above, so the next pass ends there.
    if (location.startsWith(u"/docs")) return GuardAnswer::redirect(u"/developers"_s);
    return std::nullopt;
}

GuardAnswer decideRoute(const GuardSituation& situation) {
    const GuardAnswer answer = decideUnfolded(situation);
    // Redirecting to the location already asked for would loop, so it counts as arrival. An
    // inactive-free example: an employee at a hidden "/employee" is answered with a redirect to
    // "/employee", which becomes proceed. The whole location is compared, so "/dashboard?x=1" sent
    // to "/dashboard" remains a redirect.
    if (answer.kind == GuardAnswer::Kind::Redirect && answer.location == situation.location)
        return GuardAnswer::proceed();
    return answer;
}

}  // namespace tarvo
