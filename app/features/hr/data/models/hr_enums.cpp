/*
 * Maps the HR enumerations to the backend's strings and back. Each enumeration has one constant
 * table, and three templates work on these tables: parseExactly turns text into a value,
 * serverTextOf does the reverse and valuesOf lists the values. The public classes only bind a
 * table and a fallback to the templates, apart from the labels, which are switches. A new
 * enumerator therefore needs a table row, and a label case where its class has labels.
 */
#include "features/hr/data/models/hr_enums.h"

namespace tarvo {

namespace {

// One table row. The string must be null-terminated, as the literals below are, because fromUtf16
// is called without a length.
template <typename E>
struct ServerName {
    E value;
    const char16_t* server;
};

// The value whose server string is exactly the text; the fallback otherwise.
template <typename E, std::size_t N>
E parseExactly(const ServerName<E> (&names)[N], E fallback, const std::optional<QString>& text) {
    // An absent text is not an error; it gives the same result as an unknown one.
    if (!text) return fallback;
    // The fallback's own row is skipped, since a match there would return what the end of the loop
    // returns: "full_time" gives fullTime either way.
    for (const ServerName<E>& name : names)
        if (name.value != fallback && *text == QStringView(name.server)) return name.value;
    return fallback;
}

// Searches by value, so row order does not matter for a value that is in the table.
template <typename E, std::size_t N>
QString serverTextOf(const ServerName<E> (&names)[N], E value) {
    for (const ServerName<E>& name : names)
        if (name.value == value) return QString::fromUtf16(name.server);
    // Reached only by a value that has no row, for which the first row's string is used.
    return QString::fromUtf16(names[0].server);
}

// Keeps the table's row order, so moving a row reorders every list that values() returns.
template <typename E, std::size_t N>
QList<E> valuesOf(const ServerName<E> (&names)[N]) {
    QList<E> values;
    for (const ServerName<E>& name : names) values.append(name.value);
    return values;
}

// Here the parse fallback, other, is the last row, whereas in the other tables the fallback comes
// first. The parse functions name their fallback themselves and do not rely on its position.
constexpr ServerName<DepartmentType> departmentNames[] = {
    {DepartmentType::operations, u"operations"},     {DepartmentType::customerService, u"customer_service"},
    {DepartmentType::warehouse, u"warehouse"},       {DepartmentType::delivery, u"delivery"},
    {DepartmentType::management, u"management"},     {DepartmentType::accounting, u"accounting"},
    {DepartmentType::other, u"other"},
};

constexpr ServerName<EmploymentType> employmentNames[] = {
    {EmploymentType::fullTime, u"full_time"},
    {EmploymentType::partTime, u"part_time"},
    {EmploymentType::freelance, u"freelance"},
    {EmploymentType::contract, u"contract"},
};

constexpr ServerName<EmployeeStatus> statusNames[] = {
    {EmployeeStatus::active, u"active"},
    {EmployeeStatus::suspended, u"suspended"},
    {EmployeeStatus::terminated, u"terminated"},
    {EmployeeStatus::onLeave, u"on_leave"},
};

constexpr ServerName<SalaryModel> salaryNames[] = {
    {SalaryModel::salaryOnly, u"salary_only"},
    {SalaryModel::commissionOnly, u"commission_only"},
    {SalaryModel::salaryPlusCommission, u"salary_plus_commission"},
};

// Attendance status has no values() list, so its row order matters only for the first row, which
// serverTextOf uses for a value without one.
constexpr ServerName<AttendanceStatus> attendanceNames[] = {
    {AttendanceStatus::present, u"present"}, {AttendanceStatus::absent, u"absent"},
    {AttendanceStatus::late, u"late"},       {AttendanceStatus::leave, u"leave"},
    {AttendanceStatus::dayOff, u"day_off"},  {AttendanceStatus::holiday, u"holiday"},
};

constexpr ServerName<PayrollStatus> payrollNames[] = {
    {PayrollStatus::draft, u"draft"},
    {PayrollStatus::reviewed, u"reviewed"},
    {PayrollStatus::approved, u"approved"},
    {PayrollStatus::paid, u"paid"},
};

}  // namespace

// "warehouse" gives warehouse, while "Warehouse" or " warehouse" gives other, because the
// comparison neither folds case nor trims.
DepartmentType DepartmentTypeX::parse(const std::optional<QString>& text) {
    return parseExactly(departmentNames, DepartmentType::other, text);
}
QString DepartmentTypeX::serverText(DepartmentType value) { return serverTextOf(departmentNames, value); }
// The switch has no default, so a compiler that checks enum switches can point out a new
// enumerator without a label.
QString DepartmentTypeX::label(DepartmentType value) {
    switch (value) {
    case DepartmentType::operations:
        return u"التشغيل"_s;
    case DepartmentType::customerService:
        return u"خدمة العملاء"_s;
    case DepartmentType::warehouse:
        return u"المخزن"_s;
    case DepartmentType::delivery:
        return u"التوصيل"_s;
    case DepartmentType::management:
        return u"الإدارة"_s;
    case DepartmentType::accounting:
        return u"المحاسبة"_s;
    // Leaves the switch to share the final return, which also covers a value outside the
    // enumeration.
    case DepartmentType::other:
        break;
    }
    return u"أخرى"_s;
}
const QList<DepartmentType>& DepartmentTypeX::values() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and later calls do not rebuild the list.
    static const QList<DepartmentType> all = valuesOf(departmentNames);
    return all;
}

EmploymentType EmploymentTypeX::parse(const std::optional<QString>& text) {
    return parseExactly(employmentNames, EmploymentType::fullTime, text);
}
QString EmploymentTypeX::serverText(EmploymentType value) { return serverTextOf(employmentNames, value); }

// Text that is unknown or absent reads as active, so a caller cannot tell it from a real "active".
EmployeeStatus EmployeeStatusX::parse(const std::optional<QString>& text) {
    return parseExactly(statusNames, EmployeeStatus::active, text);
}
QString EmployeeStatusX::serverText(EmployeeStatus value) { return serverTextOf(statusNames, value); }
const QList<EmployeeStatus>& EmployeeStatusX::values() {
    static const QList<EmployeeStatus> all = valuesOf(statusNames);
    return all;
}

SalaryModel SalaryModelX::parse(const std::optional<QString>& text) {
    return parseExactly(salaryNames, SalaryModel::salaryOnly, text);
}
QString SalaryModelX::serverText(SalaryModel value) { return serverTextOf(salaryNames, value); }
QString SalaryModelX::label(SalaryModel value) {
    switch (value) {
    case SalaryModel::commissionOnly:
        return u"عمولة فقط"_s;
    case SalaryModel::salaryPlusCommission:
        return u"راتب + عمولة"_s;
    // Shares the return below the switch, so every path yields a label.
    case SalaryModel::salaryOnly:
        break;
    }
    return u"راتب فقط"_s;
}
const QList<SalaryModel>& SalaryModelX::values() {
    static const QList<SalaryModel> all = valuesOf(salaryNames);
    return all;
}

AttendanceStatus AttendanceStatusX::parse(const std::optional<QString>& text) {
    return parseExactly(attendanceNames, AttendanceStatus::present, text);
}
QString AttendanceStatusX::serverText(AttendanceStatus value) { return serverTextOf(attendanceNames, value); }

// An unrecognised payroll status reads as draft, the first of the four states.
PayrollStatus PayrollStatusX::parse(const std::optional<QString>& text) {
    return parseExactly(payrollNames, PayrollStatus::draft, text);
}
QString PayrollStatusX::serverText(PayrollStatus value) { return serverTextOf(payrollNames, value); }

}  // namespace tarvo
