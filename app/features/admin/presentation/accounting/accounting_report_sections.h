#pragma once

#include "core/utils/json.h"
#include "features/admin/data/models/accounting_reports.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace tarvo {

// The parts of the accounting reports page below its header, drawn from the report in the language in
// force; amounts in the company's currency as the page's language writes it. A section without rows
// shows its empty text.

// One summary card's content.
struct AccountingMetric {
    QString label;
    QString value;
    quint32 color = 0;

    friend bool operator==(const AccountingMetric&, const AccountingMetric&) = default;
};

// The eight summary cards, in order: the gross contribution red below zero, the net profit always green.
QList<AccountingMetric> accountingMetrics(const Json& summary);
// Four cards a row from 1000 pixels, else two; a card under 230 pixels is compact.
QWidget* accountingSummaryGrid(const Json& summary);
QWidget* accountingMetricCard(const AccountingMetric& metric, bool compact);

QWidget* merchantStatementsTable(const QList<Json>& rows);
// A courier over its cash limit (the JSON true only) is tinted red.
QWidget* courierStatementsTable(const QList<Json>& rows);
QWidget* salesCommissionsTable(const QList<Json>& rows);
QWidget* dailyClosingTable(const QList<Json>& rows);
// The activity by merchant, by zone and by courier, each with its ranking chart above its table.
QWidget* profitReportsTab(const AccountingPrintReports& report);
// The seven detail chips of the financial summary.
QWidget* summaryDetails(const Json& summary);

// The six tabs' bodies, by index: merchants, couriers, sales, activity, daily closing, summary.
inline constexpr int accountingTabCount = 6;
QWidget* accountingTabBody(const AccountingPrintReports& report, int tab);

}  // namespace tarvo
