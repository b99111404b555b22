/*
 * Turns HR data into the short texts and status colours that the HR pages show. Words are picked
 * by trText and month, day and AM/PM names by a QLocale, both following the interface language at
 * the moment of the call, so a returned string does not change when the language does. Figures go
 * through QString::number or QString::arg instead of the locale, which keeps their digits the same
 * in both languages. The functions hold no state and can be called in any order.
 */
#include "features/hr/presentation/texts/hr_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"

#include <QtCore/QLocale>

namespace tarvo {

namespace {

// Built afresh on each call, so a language switch takes effect on the next text. Use it for names
// only: an Arabic QLocale may format numbers with Arabic digits.
QLocale namesLocale() { return QLocale(AppLocaleRegistry::isEn() ? QLocale::English : QLocale::Arabic); }

QString number(qint64 value) { return QString::number(value); }

}  // namespace

// The standalone form is the month's name without a day beside it, which some languages write
// differently from the form used in a full date.
QString hrMonthYearText(const QDate& month) {
    return namesLocale().standaloneMonthName(month.month()) + u' ' + QString::number(month.year());
}

QString hrLongDateText(const QDate& day) {
    const QLocale names = namesLocale();
    const QString rest = number(day.day()) + u' ' + names.monthName(day.month()) + u' ' + number(day.year());
    // The separator is translated too, because Arabic has its own comma.
    return names.dayName(day.dayOfWeek()) + trText(u"، "_s, u", "_s) + rest;
}

// The moment is converted to the device's time zone first, so a UTC timestamp shows as local
// wall-clock time.
QString hrClockText(const QDateTime& moment) { return moment.toLocalTime().time().toString(u"HH:mm"_s); }

QString hrTimeOfDayText(const QTime& time) {
    const QLocale names = namesLocale();
    // Hours 0 and 12 both leave a remainder of 0 and must read as 12: 00:05 gives 12:05 AM, 12:05
    // gives 12:05 PM and 13:05 gives 1:05 PM.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString marker = time.hour() < 12 ? names.amText() : names.pmText();
    // The minute is padded to two places with a zero, so 8:05 does not come out as 8:5; the hour
    // is left unpadded.
    return u"%1:%2 %3"_s.arg(hour).arg(time.minute(), 2, 10, QChar(u'0')).arg(marker);
}

QString hrOneDecimal(double value) { return QString::number(value, 'f', 1); }

QString employeeGreetingText(const std::optional<QString>& name) {
    // Trimming only decides whether there is a name to show. A missing or blank name falls back to
    // the word for employee, and any other is shown as it was given.
    const bool hasName = name && !name->trimmed().isEmpty();
    return trText(u"أهلا، "_s + (hasName ? *name : u"موظف"_s), u"Welcome, "_s + (hasName ? *name : u"Employee"_s));
}

QString employeeLateChipText(qint64 minutes) {
    return trText(u"متأخر "_s + number(minutes) + u" دقيقة"_s, number(minutes) + u" min late"_s);
}

QString employeeRoleLine(DepartmentType department, const std::optional<QString>& jobTitle) {
    QStringList parts{departmentName(department)};
    // Only the job title is checked for blanks, and it is trimmed before joining; the department
    // name is the first part in every case.
    if (jobTitle && !jobTitle->trimmed().isEmpty()) parts << jobTitle->trimmed();
    return parts.join(u" • "_s);
}

QString attendanceFailureText(bool checkOut, const QString& message) {
    if (checkOut) return trText(u"الانصراف ما اتسجلش: "_s, u"Check-out was not recorded: "_s) + message;
    return trText(u"الحضور ما اتسجلش: "_s, u"Check-in was not recorded: "_s) + message;
}

QString overtimeTileText(double hours) { return hrOneDecimal(hours) + u' ' + trText(u"س"_s, u"h"_s); }

QString dashboardLateChipText(qint64 minutes) {
    return trText(u"متأخر "_s + number(minutes) + u" د"_s, u"Late "_s + number(minutes) + u" min"_s);
}

QString absenceRowLabel(qint64 days) {
    return trText(u"خصم غياب ("_s + number(days) + u" يوم)"_s, u"Absence deduction ("_s + number(days) + u" days)"_s);
}

QString lateRowLabel(qint64 times) {
    return trText(u"خصم تأخير ("_s + number(times) + u" مرة)"_s, u"Late deduction ("_s + number(times) + u" times)"_s);
}

QString signedPayrollAmount(double amount) {
    // Negative zero passes the >= 0 test below, so without this step the "+" could end up in front
    // of a formatted minus sign.
    if (amount == 0) amount = 0;  // a negated zero reads as zero
    const QString formatted = AppCurrencyBuildContext().formatMoney(amount);
    return amount >= 0 ? u"+"_s + formatted : formatted;
}

QString payrollDaysWorkedText(qint64 days) {
    return trText(u"حضور: "_s + number(days) + u" يوم"_s, u"Attendance: "_s + number(days) + u" days"_s);
}

QString payrollOvertimeText(double hours) {
    return trText(u"أوفر تايم: "_s + hrOneDecimal(hours) + u" ساعة"_s, u"Overtime: "_s + hrOneDecimal(hours) + u" h"_s);
}

// The switch has no default, so a compiler can warn when a new status is not handled. Draft leaves
// the switch and shares the last return with any value outside the enumeration.
QString payrollStatusLabel(PayrollStatus status) {
    switch (status) {
    case PayrollStatus::reviewed:
        return trText(u"تمت المراجعة"_s, u"Reviewed"_s);
    case PayrollStatus::approved:
        return trText(u"معتمد"_s, u"Approved"_s);
    case PayrollStatus::paid:
        return trText(u"مدفوع"_s, u"Paid"_s);
    case PayrollStatus::draft:
        break;
    }
    return trText(u"مسودة"_s, u"Draft"_s);
}

// Follows the same pattern as the label above, with draft as the fallback; a new status needs a
// case in both functions.
quint32 payrollStatusColour(PayrollStatus status) {
    switch (status) {
    case PayrollStatus::reviewed:
        return AppPalette::sky500;
    case PayrollStatus::approved:
        return AppPalette::emerald500;
    case PayrollStatus::paid:
        return AppPalette::blue600;
    case PayrollStatus::draft:
        break;
    }
    return AppPalette::amber500;
}

QString employeeStatusLabel(EmployeeStatus status) {
    switch (status) {
    case EmployeeStatus::suspended:
        return trText(u"موقوف"_s, u"Suspended"_s);
    case EmployeeStatus::terminated:
        return trText(u"ساب الشغل"_s, u"Left"_s);
    case EmployeeStatus::onLeave:
        return trText(u"في إجازة"_s, u"On Leave"_s);
    case EmployeeStatus::active:
        break;
    }
    return trText(u"نشط"_s, u"Active"_s);
}

// The Arabic text comes from the label kept with the enum, so only the English names are
// maintained here. A value that matches no case is named "Other" in English.
QString departmentName(DepartmentType department) {
    switch (department) {
    case DepartmentType::operations:
        return trText(DepartmentTypeX::label(department), u"Operations"_s);
    case DepartmentType::customerService:
        return trText(DepartmentTypeX::label(department), u"Customer Service"_s);
    case DepartmentType::warehouse:
        return trText(DepartmentTypeX::label(department), u"Warehouse"_s);
    case DepartmentType::delivery:
        return trText(DepartmentTypeX::label(department), u"Delivery"_s);
    case DepartmentType::management:
        return trText(DepartmentTypeX::label(department), u"Management"_s);
    case DepartmentType::accounting:
        return trText(DepartmentTypeX::label(department), u"Accounting"_s);
    case DepartmentType::other:
        break;
    }
    return trText(DepartmentTypeX::label(department), u"Other"_s);
}

// Salary only is the fallback here, so a new pay model without its own case would read as "Salary
// Only" in English.
QString salaryModelName(SalaryModel model) {
    switch (model) {
    case SalaryModel::commissionOnly:
        return trText(SalaryModelX::label(model), u"Commission Only"_s);
    case SalaryModel::salaryPlusCommission:
        return trText(SalaryModelX::label(model), u"Salary + Commission"_s);
    case SalaryModel::salaryOnly:
        break;
    }
    return trText(SalaryModelX::label(model), u"Salary Only"_s);
}

QString hrEmployeeFallbackName() { return trText(u"موظف"_s, u"Employee"_s); }

}  // namespace tarvo
