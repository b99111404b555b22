#include "core/router/mvp_scope.h"

#include "core/utils/state_error.h"
#include "framework/routing/route_matcher.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

namespace tarvo {

namespace {

// An entry covers its own path and every path below it.
bool pathIsUnder(const QString& path, const QString& entry) {
    return path == entry || path.startsWith(entry + u'/');
}

struct ScopeGroup {
    QStringList entries;
    bool hidden;
};

// Tried in order; the first group that covers the path decides.
const std::array<ScopeGroup, 6>& scopeGroups() {
    static const std::array<ScopeGroup, 6> groups{{
        {{"/admin/hr", "/admin/reports/hr", "/employee"}, true},
        {{"/admin/fulfillment", "/merchant/fulfillment", "/admin/reports/inventory"}, true},
        {{"/admin/inter-company"}, true},
        {{"/admin/whatsapp-template-editor"}, false},
        {{"/admin/kpi"}, true},
        {{"/reset-password", "/mobile/reset-password", "/admin/sales-commissions", "/admin/notifications"}, true},
    }};
    return groups;
}

bool financeMayOpen(const QString& path) {
    static const QStringList exact{"/finance", "/admin/ledger", "/admin/merchant-settlement",
                                   "/admin/reports/accounting", "/admin/reports"};
    return exact.contains(path) || path.startsWith(u"/finance/");
}

bool staffAccountingDenied(const QString& path) {
    static const QStringList exact{"/admin-accounting", "/admin/ledger", "/admin/merchant-settlement",
                                   "/admin/merchant-pricing", "/finance/invoices"};
    return exact.contains(path) || path.startsWith(u"/finance/invoices/");
}

}  // namespace

bool MvpScope::excludesLocation(const QString& location) {
    const QString path = parseLocation(location).path;
    for (const ScopeGroup& group : scopeGroups())
        for (const QString& entry : group.entries)
            if (pathIsUnder(path, entry)) return group.hidden;
    return false;
}

bool MvpScope::roleDeniesLocation(const QString& role, const QString& location) {
    const QString path = parseLocation(location).path;
    if (path == u"/training" || path == u"/feedback" || path.startsWith(u"/feedback/")) return false;
    if (role == u"employee") return path != u"/employee";
    if (role == u"finance") return !financeMayOpen(path);
    if (role == u"operation" || role == u"hub_manager" || role == u"customer_service") return staffAccountingDenied(path);
    return false;
}

void MvpScope::assertFulfillmentWritable() {
    throw StateError(u"التخزين والتجهيز متوقفين مؤقتا في النسخة دي."_s);
}

}  // namespace tarvo
