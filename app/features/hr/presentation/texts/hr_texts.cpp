#include "features/hr/presentation/texts/hr_texts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"

#include <QtCore/QLocale>

namespace tarvo {

namespace {

QLocale namesLocale() { return QLocale(AppLocaleRegistry::isEn() ? QLocale::English : QLocale::Arabic); }

QString number(qint64 value) { return QString::number(value); }

}  // namespace

QString hrMonthYearText(const QDate& month) {
    return namesLocale().standaloneMonthName(month.month()) + u' ' + QString::number(month.year());
}

QString hrLongDateText(const QDate& day) {
    const QLocale names = namesLocale();
    const QString rest = number(day.day()) + u' ' + names.monthName(day.month()) + u' ' + number(day.year());
    return names.dayName(day.dayOfWeek()) + trText(u"، "_s, u", "_s) + rest;
}

QString hrClockText(const QDateTime& moment) { return moment.toLocalTime().time().toString(u"HH:mm"_s); }

QString hrTimeOfDayText(const QTime& time) {
    const QLocale names = namesLocale();
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString marker = time.hour() < 12 ? names.amText() : names.pmText();
    return u"%1:%2 %3"_s.arg(hour).arg(time.minute(), 2, 10, QChar(u'0')).arg(marker);
}

QString hrOneDecimal(double value) { return QString::number(value, 'f', 1); }

QString employeeGreetingText(const std::optional<QString>& name) {
    const bool hasName = name && !name->trimmed().isEmpty();
    return trText(u"أهلا، "_s + (hasName ? *name : u"موظف"_s), u"Welcome, "_s + (hasName ? *name : u"Employee"_s));
}

QString employeeLateChipText(qint64 minutes) { return u"متأخر "_s + number(minutes) + u" دقيقة"_s; }

QString employeeRoleLine(DepartmentType department, const std::optional<QString>& jobTitle) {
    QStringList parts{DepartmentTypeX::label(department)};
    if (jobTitle && !jobTitle->trimmed().isEmpty()) parts << jobTitle->trimmed();
    return parts.join(u" • "_s);
}

QString attendanceFailureText(bool checkOut, const QString& message) {
    return (checkOut ? u"الانصراف"_s : u"الحضور"_s) + u" ما اتسجلش: "_s + message;
}

QString overtimeTileText(double hours) { return hrOneDecimal(hours) + u' ' + trText(u"س"_s, u"h"_s); }

QString dashboardLateChipText(qint64 minutes) { return u"متأخر "_s + number(minutes) + u" د"_s; }

QString absenceRowLabel(qint64 days) { return u"خصم غياب ("_s + number(days) + u" يوم)"_s; }

QString lateRowLabel(qint64 times) { return u"خصم تأخير ("_s + number(times) + u" مرة)"_s; }

QString signedPayrollAmount(double amount) {
    if (amount == 0) amount = 0;  // a negated zero reads as zero
    const QString formatted = AppCurrencyBuildContext().formatMoney(amount);
    return amount >= 0 ? u"+"_s + formatted : formatted;
}

QString payrollDaysWorkedText(qint64 days) { return u"حضور: "_s + number(days) + u" يوم"_s; }

QString payrollOvertimeText(double hours) { return u"أوفر تايم: "_s + hrOneDecimal(hours) + u" ساعة"_s; }

QString payrollStatusLabel(PayrollStatus status) {
    switch (status) {
    case PayrollStatus::reviewed:
        return u"تمت المراجعة"_s;
    case PayrollStatus::approved:
        return u"معتمد"_s;
    case PayrollStatus::paid:
        return u"مدفوع"_s;
    case PayrollStatus::draft:
        break;
    }
    return u"مسودة"_s;
}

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
        return u"موقوف"_s;
    case EmployeeStatus::terminated:
        return u"ساب الشغل"_s;
    case EmployeeStatus::onLeave:
        return u"في إجازة"_s;
    case EmployeeStatus::active:
        break;
    }
    return u"نشط"_s;
}

}  // namespace tarvo
