/*
 * Turns members of the inventory and HR reports into display texts, labels and colours. The
 * readers at the top fetch one member and settle what a missing or null value becomes; the other
 * functions build on them or take numbers and keys already read. The language is looked up on each
 * call and the results are plain strings, so a text made earlier does not follow a later change of
 * language.
 */
#include "features/admin/presentation/reports/staff_stock_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "features/admin/data/models/report_values.h"

#include <QtCore/QLocale>
#include <algorithm>
#include <cmath>

namespace tarvo {

namespace {

// Unlike reportRowText, this gives an empty text for a missing or null member. That suits
// comparing with known keys and joining into longer lines, where a "-" would pass for a real
// value.
QString rowKey(const Json& row, const char* key) {
    const Json* value = reportField(row, key);
    return value && !value->is_null() ? jsonText(*value) : QString();
}

// Follows the language chosen in the app, not that of the device, so month and day names match the
// text around them.
QLocale dateLocale() { return QLocale(AppLocaleRegistry::isEn() ? u"en"_s : u"ar"_s); }

}  // namespace

qint64 reportCount(const Json& row, const char* key) { return reportInt(reportField(row, key)); }

// The English locale is fixed on purpose of a stable format: 1234567 reads "1,234,567" in Arabic
// as well.
QString groupedCount(qint64 value) {
    QLocale grouping(QLocale::English);
    return grouping.toString(value);
}

QString reportRowText(const Json& row, const char* key) {
    const Json* value = reportField(row, key);
    return value && !value->is_null() ? jsonText(*value) : u"-"_s;
}

// The keys are compared exactly, case included, and whatever matches none of the three falls
// through to pending.
InboundStatusLook inboundStatusLook(const Json& inbound) {
    const QString status = rowKey(inbound, "status");
    if (status == u"completed"_s) return {trText(u"مكتمل"_s, u"Completed"_s), AppPalette::emerald500};
    if (status == u"receiving"_s) return {trText(u"جاري الاستلام"_s, u"Receiving"_s), AppPalette::sky500};
    if (status == u"cancelled"_s) return {trText(u"ملغي"_s, u"Cancelled"_s), AppPalette::red500};
    return {trText(u"مستني الاستلام"_s, u"Pending"_s), AppPalette::amber500};
}

QString inboundDetailLine(const Json& inbound) {
    const QString items = QString::number(reportCount(inbound, "item_count"));
    const QString expected = QString::number(reportCount(inbound, "total_expected"));
    const QString received = QString::number(reportCount(inbound, "total_received"));
    // All three values go in through one arg() call, which replaces the markers in a single pass.
    return trText(u"%1 صنف | متوقع: %2 قطعة | مستلم: %3 قطعة"_s, u"%1 SKUs | Expected: %2 pcs | Received: %3 pcs"_s)
        .arg(items, expected, received);
}

// The guard prevents a division by zero. For example, 7 checked in of 9 active is 77.78 and gives
// 78.
qint64 attendanceRate(qint64 checkedIn, qint64 active) {
    if (active <= 0) return 0;
    return qint64(std::round(double(checkedIn) / double(active) * 100.0));
}

// Tested from the highest limit down, so the order matters: 80 is green, 79 amber, 50 still amber
// and 49 red.
quint32 attendanceRateColor(qint64 rate) {
    if (rate >= 80) return AppPalette::emerald500;
    if (rate >= 50) return AppPalette::amber500;
    return AppPalette::red500;
}

QString todayAttendanceLine(const QDate& today) {
    return trText(u"حضور النهارده · "_s, u"Today's Attendance · "_s) +
           dateLocale().toString(today, u"dddd d MMMM"_s);
}

QString hrMonthLabel(const QDate& month) { return dateLocale().toString(month, u"MMMM yyyy"_s); }

// With 100 records, 80 present, 10 late and 4 absent, 6 remain. With 90 present the sum exceeds
// the records and -4 becomes 0.
qint64 otherAttendanceStatuses(const Json& attendance) {
    const qint64 records = reportCount(attendance, "total_records");
    const qint64 other = records - reportCount(attendance, "present_days") - reportCount(attendance, "late_days") -
                         reportCount(attendance, "absent_days");
    // The upper bound is itself kept at 0 or more, because std::clamp requires that it is not
    // below the lower one.
    return std::clamp<qint64>(other, 0, std::max<qint64>(records, 0));
}

QString payslipCountText(qint64 count) {
    if (count <= 0) return {};
    return QString::number(count) + trText(u" كشف"_s, u" payslips"_s);
}

// Keeps one decimal, so 12.46 reads "12.5" and 8 reads "8.0".
QString overtimeHoursText(double hours) {
    return QString::number(hours, 'f', 1) + trText(u" ساعة"_s, u" hrs"_s);
}

// The table is static and holds only literals, so it is set up once; strings are made just for the
// entry that matches.
QString departmentLabel(const QString& key) {
    static const struct {
        const char16_t* key;
        const char16_t* ar;
        const char16_t* en;
    } labels[] = {{u"operations", u"التشغيل", u"Operations"},
                  {u"customer_service", u"خدمة العملاء", u"Customer Support"},
                  {u"warehouse", u"المخزن", u"Warehouse"},
                  {u"delivery", u"التوصيل", u"Delivery"},
                  {u"management", u"الإدارة", u"Management"},
                  {u"accounting", u"المحاسبة", u"Accounting"},
                  {u"sales", u"المبيعات", u"Sales"},
                  {u"other", u"أخرى", u"Other"}};
    for (const auto& label : labels)
        if (key == QStringView(label.key)) return trText(QString::fromUtf16(label.ar), QString::fromUtf16(label.en));
    return key;
}

QString leaveTypeLabel(const QString& key) {
    if (key == u"annual"_s) return trText(u"سنوية"_s, u"Annual"_s);
    if (key == u"sick"_s) return trText(u"مرضية"_s, u"Sick"_s);
    if (key == u"unpaid"_s) return trText(u"بدون راتب"_s, u"Unpaid"_s);
    if (key == u"emergency"_s) return trText(u"طارئة"_s, u"Emergency"_s);
    if (key == u"permission"_s) return trText(u"إذن"_s, u"Permission"_s);
    return key;
}

QString leaveDetailLine(const Json& leave) {
    return leaveTypeLabel(rowKey(leave, "leave_type")) + u" | "_s + QString::number(reportCount(leave, "days_count")) +
           trText(u" يوم | "_s, u" days | "_s) + rowKey(leave, "reason");
}

QString staffCountText(qint64 count) { return QString::number(count) + trText(u" موظف"_s, u" staff"_s); }

// An unknown model keeps its raw key as the label and shares the payments icon with the fixed
// salary.
SalaryModelLook salaryModelLook(const QString& model) {
    if (model == u"salary_only"_s)
        return {trText(u"راتب ثابت فقط"_s, u"Fixed Salary Only"_s), u"payments"_s, AppPalette::blue600};
    if (model == u"commission_only"_s)
        return {trText(u"عمولة فقط"_s, u"Commission Only"_s), u"percent"_s, AppPalette::teal600};
    if (model == u"salary_plus_commission"_s)
        return {trText(u"راتب + عمولة"_s, u"Salary + Commission"_s), u"add_circle"_s, AppPalette::violet500};
    return {model, u"payments"_s, std::nullopt};
}

}  // namespace tarvo
