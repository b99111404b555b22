#pragma once

#include "features/branches/data/models/metric_result.h"

#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QString>

namespace tarvo {

// The report periods the reports tab offers, in order.
enum class BranchReportsDatePreset { today, last7Days, last30Days };

// "today", "last_7_days", "last_30_days".
QString branchReportsDatePresetKey(BranchReportsDatePreset preset);
// The chip's Arabic text.
QString branchReportsDatePresetLabel(BranchReportsDatePreset preset);

// A report period of whole local calendar days ending with today, as UTC instants: the start counted,
// the end (the start of tomorrow) not. Days are stepped on the calendar, so a day on which the clocks
// change is neither short nor long. Equal over preset, start and end; the label is not compared.
struct BranchReportsDateRange {
    BranchReportsDatePreset preset = BranchReportsDatePreset::last7Days;
    QDateTime startUtc;
    QDateTime endUtc;
    QString label;

    // Today, or the last 7 or 30 days with today, from the local time `now`.
    static BranchReportsDateRange forPreset(BranchReportsDatePreset preset, const QDateTime& now);

    friend bool operator==(const BranchReportsDateRange& a, const BranchReportsDateRange& b) {
        return a.preset == b.preset && a.startUtc == b.startUtc && a.endUtc == b.endUtc;
    }
};
inline size_t qHash(const BranchReportsDateRange& range, size_t seed = 0) {
    return qHashMulti(seed, int(range.preset), range.startUtc.toMSecsSinceEpoch(), range.endUtc.toMSecsSinceEpoch());
}

// The period counts of one branch and period.
struct BranchReportsPeriodQuery {
    qint64 hubId = 0;
    BranchReportsDateRange range;

    friend bool operator==(const BranchReportsPeriodQuery&, const BranchReportsPeriodQuery&) = default;
};
inline size_t qHash(const BranchReportsPeriodQuery& query, size_t seed = 0) {
    return qHashMulti(seed, query.hubId, query.range);
}

// Outgoing transfers record their origin branch from this instant on; counts of them never reach back
// before it.
QDateTime outgoingTransferCoverageStartUtc();
// The later of `start` and the coverage start.
QDateTime effectiveOutgoingStartUtc(const QDateTime& start);

// A branch's counts as they stand now.
struct BranchReportsSnapshotData {
    MetricResult<qint64> branchCustody;
    MetricResult<qint64> warehouseWorkload;
    MetricResult<qint64> activeRunsheets;
    MetricResult<qint64> activeCouriers;
    MetricResult<qint64> activeOperationsStaff;
    MetricResult<qint64> incomingTransfersOpen;
    MetricResult<qint64> outgoingTransfersOpen;

    friend bool operator==(const BranchReportsSnapshotData&, const BranchReportsSnapshotData&) = default;
};

// A branch's counts of events within one period.
struct BranchReportsHistoricalData {
    MetricResult<qint64> runsheetsCreated;
    MetricResult<qint64> runsheetsClosed;
    MetricResult<qint64> incomingTransfersReceived;
    MetricResult<qint64> incomingTransfersCreated;
    MetricResult<qint64> outgoingTransfersCreated;
    MetricResult<qint64> outgoingTransfersReceived;

    friend bool operator==(const BranchReportsHistoricalData&, const BranchReportsHistoricalData&) = default;
};

}  // namespace tarvo
