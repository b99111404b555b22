#pragma once

#include "core/utils/json.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The readings and texts of the inventory and HR report pages, in the language in force. Counts are read
// as the report exports read them (an integer, another number rounded, a text holding a whole number,
// else 0); a missing text reads "-".

// The member's count, and its text grouped by thousands ("#,###", "0" for none).
qint64 reportCount(const Json& row, const char* key);
QString groupedCount(qint64 value);
// The member's text as it came, "-" when missing or null.
QString reportRowText(const Json& row, const char* key);

// An inbound shipment's status: its label and colour ("pending" when missing or unknown).
struct InboundStatusLook {
    QString label;
    quint32 color = 0;
};
InboundStatusLook inboundStatusLook(const Json& inbound);
// "3 SKUs | Expected: 10 pcs | Received: 8 pcs".
QString inboundDetailLine(const Json& inbound);

// Today's attendance: checked in over the active staff as a whole percentage (0 without active staff),
// and its colour (green from 80, amber from 50, else red).
qint64 attendanceRate(qint64 checkedIn, qint64 active);
quint32 attendanceRateColor(qint64 rate);
// "Today's Attendance · Monday 17 March".
QString todayAttendanceLine(const QDate& today);
// The HR month's button: "March 2025".
QString hrMonthLabel(const QDate& month);
// The donut's other statuses: the records less the present, late and absent ones, within 0 and the records.
qint64 otherAttendanceStatuses(const Json& attendance);
// " 12 payslips" after the payroll title; empty for none.
QString payslipCountText(qint64 count);
// "12.5 hrs".
QString overtimeHoursText(double hours);

// Labels of the HR report's keys; an unknown key is shown as it is.
QString departmentLabel(const QString& key);
QString leaveTypeLabel(const QString& key);
// "Annual | 3 days | Family trip".
QString leaveDetailLine(const Json& leave);
// "4 staff".
QString staffCountText(qint64 count);

// A salary model: its label, icon and colour (none for an unknown model, which keeps the default colours).
struct SalaryModelLook {
    QString label;
    QString icon;
    std::optional<quint32> color;
};
SalaryModelLook salaryModelLook(const QString& model);

}  // namespace tarvo
