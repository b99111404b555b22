#pragma once

#include "features/branches/data/models/branch_overview_data.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct BranchManagerParity;

// The overview tab's values that depend on data (Arabic texts, shown in both languages).

// The manager card's three rows.
struct OverviewManagerRows {
    QString state;  // "مسند رسميا", or the vacant text shown in amber
    bool vacant = false;
    QString parity;
    QString membership;
    friend bool operator==(const OverviewManagerRows&, const OverviewManagerRows&) = default;
};
OverviewManagerRows overviewManagerRows(const std::optional<BranchManagerParity>& parity, bool assigned);

// What one counter card shows for its metric.
struct CounterFace {
    enum class Badge { none, restricted, failed };
    QString value;  // the number, "غير متاح" or "—"
    Badge badge = Badge::none;
    QString footnote;
    friend bool operator==(const CounterFace&, const CounterFace&) = default;
};
CounterFace counterFace(const MetricResult<qint64>& metric, const QString& footnote);
// Couriers: "3 أساسي · 2 مساعد" on success, else the fallback footnote.
CounterFace counterFace(const MetricResult<CourierStats>& metric);
// Staff: "3 مشغل · 2 إسناد" on success, else the fallback footnote.
CounterFace counterFace(const MetricResult<StaffStats>& metric);

}  // namespace tarvo
