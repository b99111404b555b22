#pragma once

#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>

namespace tarvo {

// The period of the dashboard's statistics, as its selector stores it: "today", "7_days" or "30_days".
// Any other key reads as "30_days".
QString normalizedDashboardPeriod(const QString& key);

// A period as whole local calendar days ending today: the seven-day period starts at the beginning of the
// local day seven days back (eight calendar days with today), the thirty-day one thirty days back. Day
// arithmetic rather than a count of hours keeps a daylight-saving change from moving the start to 23:00
// or 01:00 of the wrong day.
struct DashboardPeriodWindow {
    QDate start;
    QDate end;  // today

    friend bool operator==(const DashboardPeriodWindow&, const DashboardPeriodWindow&) = default;
};
DashboardPeriodWindow dashboardPeriodWindow(const QString& key, const QDate& today);

// The filters of the period summary: the merchant's or the courier's own shipments for those roles, then
// "created_from", the start of the first day, and "created_to", the last day at 23:59:59.000, both in
// local time without a zone ("2025-03-31T00:00:00.000").
Json dashboardSummaryFilters(const QString& roleKey, const QString& userId, const DashboardPeriodWindow& window);

}  // namespace tarvo
