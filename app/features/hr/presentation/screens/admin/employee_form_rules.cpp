/*
 * Converts between an employee record, the texts the form shows and the record a save sends.
 * employeeFormValues fills the form and employeeFromForm reads it back, each using the matching
 * half of the amount and work-time helpers, so a value must survive the round trip between them.
 * Text that does not parse becomes a default instead of stopping the save. The functions share no
 * state, and the current time is passed in.
 */
#include "features/hr/presentation/screens/admin/employee_form_rules.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/typed_amount.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/finite_number.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_digits.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// A role that is missing or not listed here is shown as plain "Employee", so the label is never
// blank.
QString roleLabel(const QString& role) {
    if (role == u"admin") return trText(u"إدارة"_s, u"Administration"_s);
    if (role == u"operation") return trText(u"عمليات"_s, u"Operations"_s);
    if (role == u"courier") return trText(u"مندوب"_s, u"Courier"_s);
    if (role == u"hub_manager") return trText(u"مسؤول فرع"_s, u"Branch Manager"_s);
    if (role == u"customer_service") return trText(u"خدمة عملاء"_s, u"Customer Service"_s);
    return trText(u"موظف"_s, u"Employee"_s);
}

// Digits are converted before parsing, so " ٣٠ " becomes "30" and reads as 30.
std::optional<qint64> textInteger(const QString& text) {
    return parseInteger(normalizeLocalizedDigits(text).trimmed());
}

QString bandNumberText(const Json& band, const char* key) {
    const Json* value = presentField(band, key);
    return value ? jsonText(*value) : u"0"_s;
}

}  // namespace

std::optional<double> employeeFormAmount(const QString& text) { return parseTypedAmount(text); }

std::optional<qint64> employeeFormInteger(const QString& text) { return textInteger(text); }

// Goes through the same JSON text as the band numbers, so amounts look alike across the form.
QString employeeFormAmountText(double value) { return jsonText(Json(value)); }

// A new form keeps the struct's own defaults for what is set inside the `if`, such as 09:00 to
// 17:00, and takes its amounts from a default profile.
EmployeeFormValues employeeFormValues(const std::optional<EmployeeProfile>& editing) {
    EmployeeFormValues form;
    const EmployeeProfile start = editing.value_or(EmployeeProfile{});
    if (editing) {
        form.profileId = editing->profileId;
        form.department = editing->department;
        form.employmentType = editing->employmentType;
        form.employeeStatus = editing->employeeStatus;
        form.salaryModel = editing->salaryModel;
        form.jobTitle = editing->jobTitle.value_or(QString());
        form.workStartTime = parseWorkTime(editing->workStartTime);
        form.workEndTime = parseWorkTime(editing->workEndTime);
        form.isOvertimeEnabled = editing->isOvertimeEnabled;
        for (const Json& band : editing->lateDeductionRules) form.lateDeductionRules.append(Json(band));
    }
    form.baseSalary = employeeFormAmountText(start.baseSalary);
    // Working days and, below, the absence multiplier name their starting values for a new
    // employee. They match the fallbacks in employeeFromForm and should change together with them.
    form.workDaysPerWeek = QString::number(editing ? editing->workDaysPerWeek : 6);
    form.insuranceDeduction = employeeFormAmountText(start.insuranceDeduction);
    form.taxDeduction = employeeFormAmountText(start.taxDeduction);
    form.overtimeRatePerHour = employeeFormAmountText(start.overtimeRatePerHour);
    // No fixed deduction is shown as a blank field and not as "0.0", because the save tells the
    // two apart.
    form.unexcusedAbsenceDeduction =
        editing && editing->unexcusedAbsenceDeduction ? employeeFormAmountText(*editing->unexcusedAbsenceDeduction)
                                                      : QString();
    form.absenceDaysMultiplier = employeeFormAmountText(editing ? editing->absenceDaysMultiplier : 1);
    return form;
}

EmployeeProfile employeeFromForm(const EmployeeFormValues& form, const std::optional<EmployeeProfile>& editing,
                                 const QDateTime& now) {
    // A field not assigned below goes out with the profile's default value, even when the edited
    // record had one.
    EmployeeProfile record;
    record.id = editing ? editing->id : QString();
    record.profileId = form.profileId;
    record.department = form.department;
    record.jobTitle = form.jobTitle.trimmed();
    record.employmentType = form.employmentType;
    record.employeeStatus = form.employeeStatus;
    record.salaryModel = form.salaryModel;
    record.baseSalary = employeeFormAmount(form.baseSalary).value_or(0);
    record.insuranceDeduction = employeeFormAmount(form.insuranceDeduction).value_or(0);
    record.taxDeduction = employeeFormAmount(form.taxDeduction).value_or(0);
    record.overtimeRatePerHour = employeeFormAmount(form.overtimeRatePerHour).value_or(0);
    record.workDaysPerWeek = employeeFormInteger(form.workDaysPerWeek).value_or(6);
    record.isOvertimeEnabled = form.isOvertimeEnabled;
    // Blank saves none and "0" saves a deduction of 0. Text that is no number also saves none,
    // unlike the amounts above, which fall back to 0.
    record.unexcusedAbsenceDeduction = form.unexcusedAbsenceDeduction.trimmed().isEmpty()
                                           ? std::nullopt
                                           : employeeFormAmount(form.unexcusedAbsenceDeduction);
    record.absenceDaysMultiplier = employeeFormAmount(form.absenceDaysMultiplier).value_or(1);
    record.lateDeductionRules = form.lateDeductionRules;
    record.workStartTime = formatWorkTime(form.workStartTime);
    record.workEndTime = formatWorkTime(form.workEndTime);
    // From here on the values have no control in the form. They must be carried over from the
    // edited record one by one, or every edit would reset them; a new employee gets the constants.
    record.transportationAllowance = editing ? editing->transportationAllowance : 0;
    record.phoneAllowance = editing ? editing->phoneAllowance : 0;
    record.housingAllowance = editing ? editing->housingAllowance : 0;
    record.commissionPerDelivery = editing ? editing->commissionPerDelivery : 0;
    record.commissionPerTicket = editing ? editing->commissionPerTicket : 0;
    record.commissionPercentage = editing ? editing->commissionPercentage : 0;
    record.hireDate = editing ? editing->hireDate : now;
    record.createdAt = editing ? editing->createdAt : now;
    record.dayOff = editing ? editing->dayOff : u"friday"_s;
    record.annualLeaveBalance = editing ? editing->annualLeaveBalance : 21;
    return record;
}

// Parts after the second are ignored, so "08:30:00" opens as 08:30. Numbers that form no valid
// time, as in "25:10", also give 09:00.
QTime parseWorkTime(const QString& text) {
    const QStringList parts = text.split(u':');
    if (parts.size() < 2) return QTime(9, 0);
    const std::optional<qint64> hour = parseInteger(parts[0].trimmed());
    const std::optional<qint64> minute = parseInteger(parts[1].trimmed());
    if (!hour || !minute) return QTime(9, 0);
    const QTime time(static_cast<int>(*hour), static_cast<int>(*minute));
    return time.isValid() ? time : QTime(9, 0);
}

QString formatWorkTime(const QTime& time) {
    // Pads both parts to two digits: 8 and 5 give "08:05", which parseWorkTime reads back as the
    // same time.
    return u"%1:%2"_s.arg(time.hour(), 2, 10, QChar(u'0')).arg(time.minute(), 2, 10, QChar(u'0'));
}

// In English, the name "Sara" with the role "courier" and no phone gives "Sara · Courier"; the
// separator before the phone is added only along with it.
QString eligibleProfileLabel(const Json& profile) {
    QString name = anyTextField(presentField(profile, "full_name")).value_or(QString()).trimmed();
    if (name.isEmpty()) name = trText(u"موظف من غير اسم"_s, u"Unnamed employee"_s);
    QString label = name + u" · "_s + roleLabel(anyTextField(presentField(profile, "role")).value_or(QString()));
    const QString phone = anyTextField(presentField(profile, "phone")).value_or(QString()).trimmed();
    if (!phone.isEmpty()) label += u" · "_s + phone;
    return label;
}

QString bandDelayText(const Json& band) { return bandNumberText(band, "delay_minutes"); }

QString bandDeductionText(const Json& band) { return bandNumberText(band, "deduction"); }

}  // namespace tarvo
