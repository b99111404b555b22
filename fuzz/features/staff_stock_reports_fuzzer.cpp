// The inventory and HR reports' readers and the notifications page's readers of the backend's answers:
// the workbooks and document rows of both reports, the figures, charts and texts of their pages, and the
// alert and outbox labels, counts, times and chat links. No answer fails them.
#include "core/utils/outside_json.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/hr_report_export.h"
#include "features/admin/data/services/inventory_report_export.h"
#include "features/admin/data/services/report_table_columns.h"
#include "features/admin/presentation/notifications/notification_texts.h"
#include "features/admin/presentation/reports/hr_report_sections.h"
#include "features/admin/presentation/reports/inventory_report_sections.h"
#include "features/admin/presentation/reports/staff_stock_texts.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

// The row checks below count through this reader, so an entry it leaves out must not get a row in
// the workbook either.
QList<Json> staffStockList(const Json& report, const char* key) { return reportList(reportField(report, key)); }
Json staffStockMap(const Json& report, const char* key) { return reportMap(reportField(report, key)); }

void fuzzInventory(const Json& report) {
    const Workbook workbook = inventoryReportWorkbook(report);
    fuzz::require(workbook.sheets().size() == 5, "four sheets and the writer's own");
    // The sheet is found by its Arabic title, which must match the exporter's exactly. Three
    // merchants give 4 rows, and an empty list still gives the header row.
    fuzz::require(workbook.findSheet(u"التجار"_s)->rowCount() == staffStockList(report, "by_merchant").size() + 1,
                  "a row per merchant after the header");
    fuzz::require(inventorySummaryKpis(staffStockMap(report, "summary")).size() == 10, "ten figures");
    fuzz::require(inventoryMerchantChart(staffStockList(report, "by_merchant")).labels.size() <= 8, "at most eight charted");
    for (const Json& row : staffStockList(report, "recent_inbound")) {
        inboundDetailLine(row);
        inboundStatusLook(row);
    }
    // The titles are throwaway; what matters is that name and count cells are built from rows
    // whose members may be absent or of another type.
    reportDocumentRows({{u"x"_s, "merchant_name", ReportColumnKind::name}, {u"y"_s, "on_hand", ReportColumnKind::count}},
                       staffStockList(report, "low_stock"));
}

void fuzzStaff(const Json& report) {
    const Workbook workbook = hrReportWorkbook(report);
    fuzz::require(workbook.sheets().size() == 4, "three sheets and the writer's own");
    // Unlike the merchant sheet, this size does not depend on the answer: an empty report also has
    // to give all 13 rows.
    fuzz::require(workbook.findSheet(u"ملخص"_s)->rowCount() == 13, "twelve figures after the header");
    const Json attendance = staffStockMap(report, "attendance_summary");
    // The counts come from the answer and may be negative or contradict each other, yet the
    // remainder may not fall below zero.
    const qint64 other = otherAttendanceStatuses(attendance);
    fuzz::require(other >= 0, "no other statuses below zero");
    fuzz::require(hrAttendanceSlices(attendance).size() == 4, "four slices");
    // The two numbers come from separate maps, so nothing ties them together: 12 checked in with 0
    // active is possible. The colour is then asked for whatever rate results, with no range check
    // between.
    const qint64 rate =
        attendanceRate(reportCount(staffStockMap(report, "today_attendance"), "checked_in"), reportCount(staffStockMap(report, "workforce"), "active"));
    attendanceRateColor(rate);
    fuzz::require(hrDepartmentChart(staffStockList(report, "by_department")).labels.size() <= 8, "at most eight charted");
    for (const Json& row : staffStockList(report, "pending_leaves")) leaveDetailLine(row);
    for (const Json& row : staffStockList(report, "by_salary_model")) salaryModelLook(reportRowText(row, "salary_model"));
    // Covers the key, amount and hours columns; with name and count in the inventory branch, five
    // column kinds are exercised.
    reportDocumentRows({{u"x"_s, "department", ReportColumnKind::key}, {u"y"_s, "net_salary", ReportColumnKind::amount},
                        {u"z"_s, "total_overtime_hours", ReportColumnKind::hours}},
                       staffStockList(report, "top_earners"));
}

void fuzzNotifications(const Json& answer) {
    const QList<Json> rows = reportList(reportField(answer, "data"));
    const AlertCounts counts = alertCounts(rows);
    // Each count is held against the open ones on its own, not their sum.
    fuzz::require(counts.urgent <= counts.open && counts.high <= counts.open, "urgent and high are open");
    // Every row passes through both the alert and the outbox readers, so each also meets rows
    // without the members it looks for.
    for (const Json& row : rows) {
        alertTypeLabel(notificationField(row, "alert_type"));
        alertStatusLabel(alertTileStatus(row));
        outboxStatusKind(notificationField(row, "status"));
        notificationDate(row, "created_at");
        // Phone and body are free text, and characters such as a slash, an at sign or a question
        // mark in them must not move the host. A row without a phone needs a link too, since an
        // empty URL has an empty host and would fail the check.
        const QUrl link = whatsAppChatLink(notificationField(row, "recipient_phone"), notificationField(row, "body"));
        fuzz::require(link.host() == u"wa.me"_s, "the chat link stays on its host");
    }
    alertsGeneratedMessage(answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const int kind = input.choice(3);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    // Serves the inventory and staff kinds, which read a map. Notifications take the whole answer
    // instead, because their rows are a list under the same member and their closing message is
    // read from the answer itself.
    const Json report = reportMap(reportField(*answer, "data"));
    if (kind == 0) fuzzInventory(report);
    if (kind == 1) fuzzStaff(report);
    if (kind == 2) fuzzNotifications(*answer);
    return 0;
}
