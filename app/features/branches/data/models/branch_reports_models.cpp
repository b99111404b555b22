/*
 * Maps each report preset to its key, its Arabic text and a concrete period in UTC, and moves the
 * start of outgoing transfer counts up to the first instant they cover. The period is worked out
 * in local calendar days and converted to UTC only at the end.
 */
#include "features/branches/data/models/branch_reports_models.h"

#include <QtCore/QDate>

namespace tarvo {

QString branchReportsDatePresetKey(BranchReportsDatePreset preset) {
    switch (preset) {
    case BranchReportsDatePreset::today:
        return u"today"_s;
    case BranchReportsDatePreset::last7Days:
        return u"last_7_days"_s;
    case BranchReportsDatePreset::last30Days:
        return u"last_30_days"_s;
    }
    return u"last_7_days"_s;
}

QString branchReportsDatePresetLabel(BranchReportsDatePreset preset) {
    switch (preset) {
    case BranchReportsDatePreset::today:
        return u"اليوم"_s;
    case BranchReportsDatePreset::last7Days:
        return u"آخر 7 أيام"_s;
    case BranchReportsDatePreset::last30Days:
        return u"آخر 30 يوم"_s;
    }
    return QString();
}

BranchReportsDateRange BranchReportsDateRange::forPreset(BranchReportsDatePreset preset, const QDateTime& now) {
    // The local date is taken first, since around midnight the UTC date can be a different day.
    const QDate today = now.toLocalTime().date();
    // Today is itself one of the days, hence 6 and 29: with today 2026-03-10, 6 days back is
    // 2026-03-04, which makes seven days.
    const int daysBack = preset == BranchReportsDatePreset::today       ? 0
                         : preset == BranchReportsDatePreset::last7Days ? 6
                                                                        : 29;
    const QDate first = today.addDays(-daysBack);
    const QString todayText = today.toString(u"yyyy-MM-dd"_s);
    const QString firstText = first.toString(u"yyyy-MM-dd"_s);
    BranchReportsDateRange range;
    range.preset = preset;
    // startOfDay() gives the first moment that exists on the date, which is not 00:00 where the
    // clocks jump at midnight.
    range.startUtc = first.startOfDay().toUTC();
    range.endUtc = today.addDays(1).startOfDay().toUTC();
    switch (preset) {
    case BranchReportsDatePreset::today:
        range.label = u"اليوم ("_s + todayText + u")"_s;
        break;
    case BranchReportsDatePreset::last7Days:
        range.label = u"آخر 7 أيام ("_s + firstText + u" إلى "_s + todayText + u")"_s;
        break;
    case BranchReportsDatePreset::last30Days:
        range.label = u"آخر 30 يوم ("_s + firstText + u" إلى "_s + todayText + u")"_s;
        break;
    }
    return range;
}

QDateTime outgoingTransferCoverageStartUtc() { return QDateTime(QDate(2026, 9, 7), QTime(0, 0), Qt::UTC); }

// A start of 2026-09-01 becomes 2026-09-07 00:00 UTC, while 2026-09-10 comes back unchanged.
QDateTime effectiveOutgoingStartUtc(const QDateTime& start) {
    const QDateTime coverage = outgoingTransferCoverageStartUtc();
    return start < coverage ? coverage : start;
}

}  // namespace tarvo
