/*
 * Holds the prefix tests for groups of pages and the role rules built on them, as pure functions
 * of their arguments. Each denial test first asks whether the location belongs to its group and
 * answers false otherwise, so callers can chain them with "or".
 */
#include "core/router/route_page_families.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

namespace {

bool isOneOf(const QString& role, const QStringList& roles) {
    return roles.contains(role);
}

}  // namespace

QString roleHomeLocation(const QString& role) {
    if (role == u"finance") return u"/finance"_s;
    if (role == u"employee") return u"/employee"_s;
    if (role == u"courier") return u"/courier"_s;
    if (role == u"merchant") return u"/merchant-portal"_s;
    // The fallback for every other role, including an empty or unknown one.
    return u"/dashboard"_s;
}

bool isFinanceLocation(const QString& location) {
    // The slash keeps a longer word such as "/financeX" out of the group.
    return location == u"/finance" || location.startsWith(u"/finance/");
}

bool isSettlementFinanceLocation(const QString& location) {
    return location.startsWith(u"/finance/custody") || location.startsWith(u"/finance/settlements");
}

bool isBranchesLocation(const QString& location) {
    return location == u"/branches" || location.startsWith(u"/branches/");
}

bool financeDeniedFor(const QString& role, const QString& location) {
    if (!isFinanceLocation(location)) return false;
    if (isOneOf(role, {"platform_owner", "admin", "operation", "finance"})) return false;
    // A hub_manager gets just the settlement part: "/finance/settlements/7" is allowed, "/finance"
    // is denied.
    if (role == u"hub_manager") return !isSettlementFinanceLocation(location);
    return true;
}

bool branchesDeniedFor(const QString& role, const QString& location) {
    if (!isBranchesLocation(location)) return false;
    return !isOneOf(role, {"platform_owner", "admin", "operation", "hub_manager"});
}

bool carriersDeniedFor(const QString& role, const QString& location, bool sellerMode) {
    const bool carriers =
        location == u"/carriers" || location.startsWith(u"/carriers/") || location.startsWith(u"/carriers?");
    if (!carriers || role == u"platform_owner") return false;
    // In seller mode admin and operation join platform_owner; outside it platform_owner alone gets
    // in.
    if (sellerMode) return !isOneOf(role, {"admin", "operation"});
    return true;
}

}  // namespace tarvo
