/*
 * Derives what the staff directory shows from a plain list of employee records: a flat list of
 * headings and members, the heading text, the summary figures and the badge letter. The functions
 * keep no state and leave their input unchanged; an empty list gives no entries and a zero
 * summary.
 */
#include "features/hr/presentation/screens/admin/staff_directory_rules.h"

#include "features/hr/presentation/texts/hr_texts.h"

#include <QtCore/QHash>

namespace tarvo {

QList<StaffDirectoryEntry> staffDirectoryEntries(const QList<EmployeeProfile>& employees) {
    // QHash has no defined iteration order, so the order of first occurrence is kept separately.
    // Departments A, B, A give the entries heading A with 2, both A members, heading B with 1, and
    // its member.
    QList<DepartmentType> order;
    QHash<int, QList<EmployeeProfile>> members;
    for (const EmployeeProfile& employee : employees) {
        const int department = int(employee.department);
        if (!members.contains(department)) order.append(employee.department);
        members[department].append(employee);
    }
    QList<StaffDirectoryEntry> entries;
    for (const DepartmentType department : order) {
        const QList<EmployeeProfile>& group = members[int(department)];
        entries.append({.isHeading = true, .department = department, .members = int(group.size())});
        for (const EmployeeProfile& employee : group)
            entries.append({.department = department, .employee = employee});
    }
    return entries;
}

QString departmentHeading(DepartmentType department, int members) {
    return departmentName(department) + u" ("_s + QString::number(members) + u')';
}

StaffSummary staffSummary(const QList<EmployeeProfile>& employees) {
    StaffSummary summary;
    for (const EmployeeProfile& employee : employees) {
        ++summary.total;
        if (employee.employeeStatus == EmployeeStatus::active) ++summary.active;
        summary.baseSalaries += employee.baseSalary;
    }
    return summary;
}

QString employeeBadgeLetter(const std::optional<QString>& fullName) {
    const QString name = fullName.value_or(QString()).trimmed();
    if (name.isEmpty()) return hrEmployeeFallbackName().left(1);
    // A character outside the basic plane takes two UTF-16 units, and taking one would leave half
    // a pair. A name starting with an emoji gives two units, "Mona" gives one.
    return name.left(name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1);
}

}  // namespace tarvo
