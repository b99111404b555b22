/*
 * Turns a period key into a window of calendar days, and that window into the filters of the
 * summary request. The window function normalizes the key itself, so a raw stored key may be
 * passed.
 */
#include "features/dashboard/data/models/dashboard_period.h"

#include <QtCore/QTime>

namespace tarvo {

namespace {

QString localStamp(const QDateTime& time) { return time.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s); }

}  // namespace

QString normalizedDashboardPeriod(const QString& key) {
    if (key == u"today" || key == u"7_days") return key;
    return u"30_days"_s;
}

// On 2025-03-31 the key "7_days" gives 2025-03-24 to 2025-03-31, and "today" gives 2025-03-31 for
// both ends.
DashboardPeriodWindow dashboardPeriodWindow(const QString& key, const QDate& today) {
    const QString period = normalizedDashboardPeriod(key);
    const int daysBack = period == u"today" ? 0 : period == u"7_days" ? 7 : 30;
    return {today.addDays(-daysBack), today};
}

Json dashboardSummaryFilters(const QString& roleKey, const QString& userId, const DashboardPeriodWindow& window) {
    Json filters = Json::object();
    if (roleKey == u"merchant") filters["merchant_id"] = userId;
    if (roleKey == u"courier") filters["courier_id"] = userId;
    // A day whose midnight a time change skips starts at its first existing instant.
    filters["created_from"] = localStamp(window.start.startOfDay());
    filters["created_to"] = localStamp(QDateTime(window.end, QTime(23, 59, 59)));
    return filters;
}

}  // namespace tarvo
