/*
 * Builds the blocks of the HR report: the attendance banner, the workforce tiles, the payroll and
 * attendance cards, and the sections for departments, salary models, earners and pending requests.
 * Each function takes its own part of the answer as JSON, reads it through small helpers and
 * returns a finished widget; the file keeps no state between calls. Sections that take a list
 * share one path: an empty list gives a hint, otherwise a body is built, and either goes into the
 * same titled frame. The workforce figures, donut slices and department chart are first made as
 * plain data, apart from the widgets that show them.
 */
#include "features/admin/presentation/reports/hr_report_sections.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/presentation/accounting/report_table_model.h"
#include "features/admin/presentation/reports/staff_stock_texts.h"
#include "features/admin/presentation/widgets/charts/report_bar_chart.h"
#include "features/admin/presentation/widgets/charts/report_donut_chart.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace tarvo {

namespace {

// Limits the chart only; the table under it lists every department.
constexpr int hrChartedDepartments = 8;
constexpr int hrDonutSize = 160;
constexpr int hrModelCardWidth = 200;
// From this width the six payroll figures stand in two rows of three; below it, in three rows of
// two.
constexpr qreal hrPayrollWideFrom = 560;

QString hrMoney(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }
// The field pointer goes on unchecked, so reportNum decides what a missing amount is worth.
double hrAmount(const Json& row, const char* key) { return reportNum(reportField(row, key)); }
// Tells a missing field from a stored dash. When reportRowText answers "-" and the row has no such
// field, the result is empty; a "-" that is really in the row stays. Use it where the text is a
// lookup key or should be blank when absent, and reportRowText where the dash should show.
QString hrKey(const Json& row, const char* key) {
    const QString text = reportRowText(row, key);
    return text == u"-"_s && !reportField(row, key) ? QString() : text;
}

ThemedText* hrLine(const QString& key, const QString& text, std::function<TextStyle()> style, int lines = 1) {
    auto* line = new ThemedText(key, std::move(style), lines);
    line->setText(text);
    return line;
}

QWidget* hrIcon(const QString& name, quint32 colour, int size = 20) {
    return new TintedIconView(materialIcon(name, [colour] { return colour; }), size, [colour] { return colour; });
}

// A card of the payroll and attendance kind: an icon and the title, 16 pixels, then the body.
QWidget* hrTitledCard(const QString& key, const QString& icon, const QString& title, const QString& aside,
                      QWidget* body) {
    // The key also names the parts: "hr-payroll" gives "hr-payroll-title" and "hr-payroll-aside".
    // Renaming a card therefore renames its labels too.
    auto* card = reportBox(key);
    // Kept as a vector because the aside is optional. The title takes the flexible share of the
    // row, so an aside pushed after it lands at the far end.
    std::vector<LayoutItem> heading{hrIcon(icon, AppPalette::blue600), Space{AppSpace::s8},
                                    Flex{1, hrLine(key + u"-title"_s, title, reportStrongStyle(17), 2)}};
    if (!aside.isEmpty()) heading.push_back(hrLine(key + u"-aside"_s, aside, reportSecondaryStyle(12)));
    Column{Row{std::move(heading)}.align(Qt::AlignVCenter), Space{AppSpace::s16}, body}
        .padding(AppSpace::s14)
        .attachTo(card);
    return card;
}

// The column keeps the bare `key` pointer and reads it whenever a cell is asked for, long after
// this call. Pass a string literal, or text that outlives the table; the count and money columns
// need the same. Both languages are stored in the column, so no choice between them is made here.
ReportTableColumn hrNameColumn(QString ar, QString en, const char* key, bool bold = false) {
    return {std::move(ar), std::move(en), [key](const Json& row) { return reportRowText(row, key); }, false, bold};
}

ReportTableColumn hrDepartmentColumn() {
    // hrKey hands departmentLabel an empty key for a missing department, so that it is not
    // mistaken for one named "-".
    return {u"القسم"_s, u"Department"_s, [](const Json& row) { return departmentLabel(hrKey(row, "department")); },
            false};
}

ReportTableColumn hrCountColumn(QString ar, QString en, const char* key) {
    // Sets only the titles and the reader; the remaining settings keep the defaults of
    // ReportTableColumn, unlike in the name and money columns.
    return {std::move(ar), std::move(en), [key](const Json& row) { return QString::number(reportCount(row, key)); }};
}

ReportTableColumn hrMoneyColumn(QString ar, QString en, const char* key, bool bold = false) {
    // The amount is formatted when the cell is read, so the rows must carry the raw number under
    // `key`.
    return {std::move(ar), std::move(en), [key](const Json& row) { return hrMoney(hrAmount(row, key)); }, true, bold};
}

// A line of a pending request: its icon, the name over the detail, and the trailing text.
QWidget* hrRequestLine(const QString& key, const QString& icon, const QString& name, const QString& detail,
                       ThemedText* trailing) {
    // The icon and the trailing text are aligned to the top so that they stay level with the name
    // when the detail runs to its second line.
    return withKey(Row{Align{Qt::AlignTop, hrIcon(icon, AppPalette::amber500)}, Space{AppSpace::s10},
                       Flex{1, Column{hrLine(key + u"-name"_s, name, reportStrongStyle(14)),
                                      hrLine(key + u"-detail"_s, detail, reportSecondaryStyle(12), 2)}
                                   .build()},
                       Space{AppSpace::s8}, Align{Qt::AlignTop, trailing}}
                       .build(),
                   key);
}

}  // namespace

QWidget* hrTodayAttendanceBanner(const Json& todayAttendance, const Json& workforce, const QDate& today) {
    // The active headcount comes from the workforce part and the check-ins from the attendance
    // part, so the two maps must describe the same staff. The same number feeds the rate and the
    // last figure of the banner, which keeps them in step.
    const qint64 active = reportCount(workforce, "active");
    const qint64 checkedIn = reportCount(todayAttendance, "checked_in");
    const qint64 rate = attendanceRate(checkedIn, active);
    // The rate sets the colour of the whole banner, which runs from the full colour to the same
    // colour at 70% opacity.
    const quint32 colour = attendanceRateColor(rate);
    auto* banner = gradientReportBox(u"hr-attendance-banner"_s, colour, color_space::withOpacity(colour, 0.7));
    // White is fixed here instead of taken from the theme, because the background follows the rate
    // and not the theme.
    auto* line = hrLine(u"hr-attendance-today"_s, todayAttendanceLine(today),
                        reportTextStyle(14, 400, [] { return color_space::withOpacity(0xFFFFFFFF, 0.7); }));
    auto* shownRate = hrLine(u"hr-attendance-rate"_s, QString::number(rate) + u'%',
                             reportTextStyle(48, 700, [] { return 0xFFFFFFFFu; }));
    // Late and not checked in are read from the answer as they stand; neither is worked out from
    // the active and checked-in counts, so the four figures need not add up.
    Column{line,
           shownRate,
           Space{AppSpace::s8},
           Row{reportWhiteStat(trText(u"سجل حضور"_s, u"Checked In"_s), QString::number(checkedIn)),
               reportWhiteStat(trText(u"متأخرين"_s, u"Late"_s),
                               QString::number(reportCount(todayAttendance, "late_today"))),
               reportWhiteStat(trText(u"لم يسجل"_s, u"Not Checked In"_s),
                               QString::number(reportCount(todayAttendance, "not_checked_in"))),
               reportWhiteStat(trText(u"إجمالي نشط"_s, u"Total Active"_s), QString::number(active))}
               .spacing(AppSpace::s8)}
        .padding(AppSpace::s20)
        .attachTo(banner);
    return banner;
}

QList<ReportKpi> hrWorkforceKpis(const Json& workforce) {
    // Captures by reference, which holds because it is used only while the list below is being
    // built.
    const auto count = [&](const char* key) { return QString::number(reportCount(workforce, key)); };
    // The total is a field of its own, not the sum of the four states after it. A new state in the
    // answer would show in the total but in none of the other tiles.
    return {{trText(u"إجمالي الموظفين"_s, u"Total Staff"_s), count("total_employees"), u"people"_s, AppPalette::blue600},
            {trText(u"نشط"_s, u"Active"_s), count("active"), u"check_circle"_s, AppPalette::emerald500},
            {trText(u"موقوف"_s, u"Suspended"_s), count("suspended"), u"pause_circle"_s, AppPalette::amber500},
            {trText(u"في إجازة"_s, u"On Leave"_s), count("on_leave"), u"beach_access"_s, AppPalette::sky500},
            {trText(u"منتهي الخدمة"_s, u"Terminated"_s), count("terminated"), u"cancel"_s, AppPalette::red500}};
}

QWidget* hrWorkforceGrid(const Json& workforce) {
    return withKey(reportKpiGrid(hrWorkforceKpis(workforce)), u"hr-workforce"_s);
}

QWidget* hrPayrollSummary(const Json& payroll) {
    // Labels and amounts become text here, once, so the grid only places finished strings and does
    // not return to `payroll`.
    const struct {
        QString label;
        QString value;
        quint32 color;
    } stats[] = {
        {trText(u"إجمالي الاستحقاقات"_s, u"Total Earnings"_s), hrMoney(hrAmount(payroll, "total_earnings")),
         AppPalette::emerald500},
        {trText(u"إجمالي الخصومات"_s, u"Total Deductions"_s), hrMoney(hrAmount(payroll, "total_deductions")),
         AppPalette::red500},
        {trText(u"صافي المرتبات"_s, u"Net Payroll"_s), hrMoney(hrAmount(payroll, "total_net_salary")),
         AppPalette::blue600},
        {trText(u"العمولات"_s, u"Commissions"_s), hrMoney(hrAmount(payroll, "total_commission")), AppPalette::teal600},
        {trText(u"العمل الإضافي"_s, u"Overtime Pay"_s), hrMoney(hrAmount(payroll, "total_overtime_pay")),
         AppPalette::violet500},
        {trText(u"معتمد / مدفوع"_s, u"Approved / Paid"_s),
         QString::number(reportCount(payroll, "approved_count")) + u" / "_s +
             QString::number(reportCount(payroll, "paid_count")),
         AppPalette::sky500},
    };
    // The array above ends with this function, while the grid holds a builder that takes an index.
    // The figures are copied to a vector that the builder can own.
    std::vector<std::tuple<QString, QString, quint32>> kept;
    for (const auto& stat : stats) kept.emplace_back(stat.label, stat.value, stat.color);
    // The item count is fixed at this point, and the column rule depends on the width alone: 559
    // pixels gives 2 columns and 560 gives 3.
    auto* grid = new ReportAdaptiveGrid(
        int(kept.size()), [](qreal width) { return width >= hrPayrollWideFrom ? 3 : 2; },
        [kept](int index, qreal) {
            // The index must stay below the count given to the grid, since the vector does not
            // check it. The bindings refer to the builder's own copy.
            const auto& [label, value, colour] = kept[size_t(index)];
            return reportPayrollStat(label, value, colour);
        },
        AppSpace::s12, AppSpace::s12);
    return hrTitledCard(u"hr-payroll"_s, u"receipt_long"_s, trText(u"ملخص الرواتب"_s, u"Payroll Summary"_s),
                        payslipCountText(reportCount(payroll, "payroll_count")), grid);
}

QList<ChartSlice> hrAttendanceSlices(const Json& attendance) {
    // Present, late and absent use the same colours as their chips in hrAttendanceSummary, so
    // change both together or the donut no longer matches the chips. Days that fit none of the
    // three are left to otherAttendanceStatuses, which works from the same map.
    return {{trText(u"حضور"_s, u"Present"_s), double(reportCount(attendance, "present_days")), AppPalette::emerald500},
            {trText(u"تأخير"_s, u"Late"_s), double(reportCount(attendance, "late_days")), AppPalette::amber500},
            {trText(u"غياب"_s, u"Absent"_s), double(reportCount(attendance, "absent_days")), AppPalette::red500},
            {trText(u"حالات أخرى"_s, u"Other statuses"_s), double(otherAttendanceStatuses(attendance)),
             AppPalette::slate500}};
}

QWidget* hrAttendanceSummary(const Json& attendance) {
    // Days and logs are whole counts and go through reportCount; overtime and the daily average
    // can have fractions and go through hrAmount. The average is written with one decimal, so 8
    // reads "8.0".
    std::vector<LayoutItem> chips{
        reportAttendanceChip(trText(u"إجمالي السجلات"_s, u"Total Logs"_s),
                             QString::number(reportCount(attendance, "total_records")), AppPalette::blue600),
        reportAttendanceChip(trText(u"حضور"_s, u"Present"_s), QString::number(reportCount(attendance, "present_days")),
                             AppPalette::emerald500),
        reportAttendanceChip(trText(u"تأخير"_s, u"Late"_s), QString::number(reportCount(attendance, "late_days")),
                             AppPalette::amber500),
        reportAttendanceChip(trText(u"غياب"_s, u"Absent"_s), QString::number(reportCount(attendance, "absent_days")),
                             AppPalette::red500),
        reportAttendanceChip(trText(u"عمل إضافي"_s, u"Overtime"_s),
                             overtimeHoursText(hrAmount(attendance, "total_overtime_hours")), AppPalette::violet500),
        reportAttendanceChip(trText(u"متوسط ساعات/يوم"_s, u"Avg Hours/Day"_s),
                             QString::number(hrAmount(attendance, "avg_hours_per_day"), 'f', 1), AppPalette::sky500)};
    // The donut has its own four values and does not use the total shown in the first chip.
    auto* donut = withKey(new ReportDonutChart(hrAttendanceSlices(attendance), ChartValueKind::count,
                                               trText(u"سجلات الشهر"_s, u"Month logs"_s), hrDonutSize),
                          u"hr-attendance-donut"_s);
    // The chips sit in a wrap so that they can run on to further lines on a narrow page, with the
    // donut below them.
    auto* body = Column{Wrap{std::move(chips)}.spacing(AppSpace::s12), Space{AppSpace::s16}, donut}.build();
    return hrTitledCard(u"hr-attendance"_s, u"calendar_month"_s,
                        trText(u"ملخص الحضور الشهري"_s, u"Monthly Attendance Summary"_s), QString(), body);
}

BarChartData hrDepartmentChart(const QList<Json>& departments) {
    // Sorting works on a copy, so the caller's list, which also fills the table, keeps its order.
    QList<Json> sorted = departments;
    // Departments of equal size keep the order of the answer because the sort is stable. The
    // comparison has to stay a strict "greater than": with "greater or equal", two equal
    // departments would each come before the other, which the sort does not allow.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Json& a, const Json& b) {
        return reportCount(a, "employee_count") > reportCount(b, "employee_count");
    });
    // The cut must follow the sort, so that the largest departments are the ones kept: of ten, the
    // two smallest drop out.
    sorted = sorted.mid(0, hrChartedDepartments);
    BarChartData chart;
    ChartSeries headcount{trText(u"العدد"_s, u"Headcount"_s), AppPalette::blue600, {}};
    ChartSeries active{trText(u"نشط"_s, u"Active"_s), AppPalette::emerald500, {}};
    // One pass adds a label and a value to each series, so position 3 means the same department in
    // all three lists. Skipping a department for just one of them would shift every later bar.
    for (const Json& department : sorted) {
        chart.labels << departmentLabel(hrKey(department, "department"));
        headcount.values << double(reportCount(department, "employee_count"));
        active.values << double(reportCount(department, "active_count"));
    }
    chart.series = {headcount, active};
    return chart;
}

QWidget* hrDepartmentSection(const QList<Json>& departments) {
    QWidget* body = nullptr;
    if (departments.isEmpty()) {
        body = reportEmptyHint(trText(u"مفيش أقسام"_s, u"No departments recorded"_s));
    } else {
        auto* chart = withKey(new ReportBarChart(hrDepartmentChart(departments)), u"hr-department-chart"_s);
        // Bold is set on this copy only; the earners table makes its own department column, which
        // stays plain.
        ReportTableColumn department = hrDepartmentColumn();
        department.bold = true;
        // The table gets the whole list in the order of the answer, so its rows may stand in
        // another order than the bars above.
        auto* table = reportDataTable(u"hr-department-table"_s,
                                      {department, hrCountColumn(u"العدد"_s, u"Headcount"_s, "employee_count"),
                                       hrCountColumn(u"نشط"_s, u"Active"_s, "active_count"),
                                       hrMoneyColumn(u"إجمالي الرواتب"_s, u"Total Base Salary"_s, "total_base_salary"),
                                       hrMoneyColumn(u"متوسط الراتب"_s, u"Average Salary"_s, "avg_salary")},
                                      departments, {}, 24);
        body = Column{chart, Space{AppSpace::s12}, table}.build();
    }
    return reportIconSection(u"hr-departments"_s, u"apartment"_s,
                             trText(u"التوزيع حسب القسم"_s, u"Distribution by Department"_s), body);
}

QWidget* hrSalaryModelSection(const QList<Json>& models) {
    QWidget* body = nullptr;
    if (models.isEmpty()) {
        body = reportEmptyHint(trText(u"مفيش بيانات"_s, u"No data available"_s));
    } else {
        std::vector<LayoutItem> cards;
        for (const Json& model : models) {
            // A row without a model looks up the empty key instead of a dash.
            const SalaryModelLook look = salaryModelLook(hrKey(model, "salary_model"));
            // The card's tint needs a colour now, so a model without one falls back to blue, while
            // its icon and label below fall back to the theme's text colour.
            const quint32 tint = look.color.value_or(AppPalette::blue600);
            auto* card = tintedReportBox(u"hr-salary-model"_s, tint, 0.08, 0.2);
            // A function rather than a value, so the theme's text colour is looked up on each call
            // and not frozen at build time. It holds `look` by value because that variable ends
            // with this turn of the loop.
            const std::function<quint32()> colour = [look] {
                return look.color.value_or(AppColors::textOn());
            };
            auto* icon = new TintedIconView(materialIcon(look.icon, colour), 28, colour);
            Column{icon,
                   Space{AppSpace::s8},
                   hrLine(u"hr-salary-model-label"_s, look.label, reportTextStyle(14, 700, colour), 2),
                   hrLine(u"hr-salary-model-count"_s, staffCountText(reportCount(model, "count")),
                          reportSecondaryStyle(13)),
                   hrLine(u"hr-salary-model-total"_s, hrMoney(hrAmount(model, "total_salary")),
                          reportSecondaryStyle(12))}
                .padding(AppSpace::s14)
                .attachTo(card);
            // One width for all cards keeps them in even columns when they wrap; a long label uses
            // its second line instead of widening its card.
            card->setFixedWidth(hrModelCardWidth);
            cards.push_back(card);
        }
        body = Wrap{std::move(cards)}.spacing(AppSpace::s12).build();
    }
    return reportIconSection(u"hr-salary-models"_s, u"account_balance_wallet"_s,
                             trText(u"نماذج الرواتب"_s, u"Compensation Models"_s), body);
}

QWidget* hrTopEarnersSection(const QList<Json>& earners) {
    QWidget* body = nullptr;
    if (earners.isEmpty()) {
        body = reportEmptyHint(trText(u"مفيش كشوف مرتبات للشهر ده"_s, u"No payroll records for this month"_s));
    } else {
        // Made apart from the column list because it needs a colour rule that hrCountColumn does
        // not set.
        ReportTableColumn absent = hrCountColumn(u"غياب"_s, u"Absent"_s, "days_absent");
        // One day of absence is enough for red; at 0 the empty result names no colour of its own
        // for the cell.
        absent.colour = [](const Json& row) {
            return reportCount(row, "days_absent") >= 1 ? std::optional<quint32>(AppPalette::red500) : std::nullopt;
        };
        // Takes the first rows in the order given. Nothing is sorted by salary here, so the list
        // must arrive with the highest first for the section's title to hold.
        body = reportDataTable(u"hr-earners-table"_s,
                               {hrNameColumn(u"الموظف"_s, u"Employee"_s, "employee_name", true), hrDepartmentColumn(),
                                hrNameColumn(u"المسمى"_s, u"Job Title"_s, "job_title"),
                                hrMoneyColumn(u"صافي المرتب"_s, u"Net Salary"_s, "net_salary", true),
                                hrMoneyColumn(u"عمولة"_s, u"Commission"_s, "commission"),
                                hrMoneyColumn(u"عمل إضافي"_s, u"Overtime"_s, "overtime_pay"),
                                hrCountColumn(u"حضور"_s, u"Present"_s, "days_worked"), absent},
                               earners.mid(0, hrEarnersShown), {}, 20);
    }
    return reportIconSection(u"hr-earners"_s, u"trending_up"_s,
                             trText(u"أعلى المرتبات هذا الشهر"_s, u"Top Compensation This Month"_s), body);
}

QWidget* hrPendingLeavesSection(const QList<Json>& leaves) {
    QWidget* body = nullptr;
    if (leaves.isEmpty()) {
        body = reportEmptyHint(trText(u"مفيش طلبات إجازة مستنية"_s, u"No pending leave requests"_s));
    } else {
        std::vector<LayoutItem> lines;
        // Every pending leave gets a line, with no limit. A missing start date leaves the trailing
        // text blank, since hrKey drops the dash, while the name goes through reportRowText and
        // keeps it.
        for (const Json& leave : leaves)
            lines.push_back(hrRequestLine(u"hr-leave"_s, u"beach_access"_s, reportRowText(leave, "employee_name"),
                                          leaveDetailLine(leave),
                                          hrLine(u"hr-leave-start"_s, hrKey(leave, "start_date"),
                                                 reportSecondaryStyle(12))));
        body = Column{std::move(lines)}.spacing(AppSpace::s8).build();
    }
    return reportIconSection(u"hr-leaves"_s, u"beach_access"_s,
                             trText(u"طلبات إجازة معلقة"_s, u"Pending Leave Requests"_s), body);
}

QWidget* hrPendingAdvancesSection(const QList<Json>& advances) {
    QWidget* body = nullptr;
    if (advances.isEmpty()) {
        body = reportEmptyHint(trText(u"مفيش طلبات سلف مستنية"_s, u"No pending advance requests"_s));
    } else {
        std::vector<LayoutItem> lines;
        for (const Json& advance : advances) {
            // The field itself is examined, not its text: a missing reason and a JSON null both
            // give the "No reason specified" wording, and anything else is shown as reportRowText
            // writes it.
            const Json* reason = reportField(advance, "reason");
            const QString why = reason && !reason->is_null() ? reportRowText(advance, "reason")
                                                             : trText(u"بدون سبب"_s, u"No reason specified"_s);
            // The amount is the trailing text, in the same amber as the line's icon, so it stands
            // apart from the grey date used for leaves.
            lines.push_back(hrRequestLine(
                u"hr-advance"_s, u"payments"_s, reportRowText(advance, "employee_name"), why,
                hrLine(u"hr-advance-amount"_s, hrMoney(hrAmount(advance, "amount")),
                       reportTextStyle(14, 700, [] { return AppPalette::amber500; }))));
        }
        body = Column{std::move(lines)}.spacing(AppSpace::s8).build();
    }
    return reportIconSection(u"hr-advances"_s, u"payments"_s,
                             trText(u"طلبات سلف معلقة"_s, u"Pending Salary Advances"_s), body);
}

}  // namespace tarvo
