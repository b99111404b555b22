// The accounting report's readers of the backend's answer: the contract check, the lenient sections and
// values, the workbook of eight sheets and the chart inputs of its tabs, laid out as their charts. No
// answer fails them but by the contract's own error.
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "features/admin/data/models/accounting_reports.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/accounting_report_export.h"
#include "features/admin/presentation/accounting/accounting_report_charts.h"
#include "features/admin/presentation/widgets/charts/donut_chart_layout.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

qreal textWidth(const QString& text) { return 6.0 * text.size(); }

void layOut(const TrendChartData& data) {
    if (!TrendChartRules::hasEnoughData(data)) return;
    const TrendChartLayout layout = layOutTrendChart(data, 600, true, textWidth, 13);
    fuzz::require(layout.lines.size() == data.series.size(), "a line per series");
    TrendChartRules::semanticSummary(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const bool checked = input.choice(2) == 0;
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    const Json report = accountingReplyMap(*answer);
    fuzz::require(report.is_object(), "the report is a map");
    if (checked) {
        try {
            checkAccountingContract(report);
        } catch (const FormatError&) {
            return 0;
        }
    }
    const AccountingReportRange range = AccountingReportRange::lastDays(QDate(2025, 3, 10), 7);
    const AccountingPrintReports reports{report, range, {}};
    const Workbook workbook = accountingReportsWorkbook(report, range);
    fuzz::require(workbook.sheets().size() == 9, "eight sheets and the writer's own");
    fuzz::require(workbook.findSheet(u"merchant_statement"_s)->rowCount() == reports.merchantStatements().size() + 1,
                  "a row per merchant after the header");
    layOut(shipmentsTrendData(reports.dailyClosing()));
    layOut(cashTrendData(reports.dailyClosing()));
    // The backend's own counts are drawn as sent; only the others are worked out, never below zero.
    fuzz::require(periodBreakdownSlices(reports.summary()).at(2).value >= 0, "no other statuses below zero");
    layOutDonut(periodBreakdownSlices(reports.summary()), std::nullopt, 176);
    for (const QList<Json>& rows : {reports.shippingActivityByMerchant(), reports.shippingActivityByArea(),
                                    reports.shippingActivityByCourier()}) {
        const BarChartData ranking = activityRankingData(rows, "merchant_name");
        fuzz::require(ranking.labels.size() <= 8, "at most eight ranked");
        if (BarChartRules::hasEnoughData(ranking)) layOutBarChart(ranking, 600, false, textWidth, 13);
    }
    for (const Json& row : reports.courierStatements()) {
        reportText(reportField(row, "courier_name"));
        reportDateText(reportField(row, "day"), u"yyyy/MM/dd"_s);
    }
    return 0;
}
