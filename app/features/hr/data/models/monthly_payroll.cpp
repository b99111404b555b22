/*
 * Builds a MonthlyPayroll from one backend object and defines which of its fields identify it for
 * comparison and hashing. The record is filled in a local value and returned only at the end, so a
 * field reader that throws leaves the caller with no half-filled payroll.
 */
#include "features/hr/data/models/monthly_payroll.h"

#include "features/hr/data/models/hr_record_fields.h"

#include <QtCore/QHashFunctions>

namespace tarvo {

MonthlyPayroll MonthlyPayroll::fromJson(const Json& object) {
    MonthlyPayroll payroll;
    payroll.id = hrRequiredText(object, "id");
    payroll.employeeId = hrRequiredText(object, "employee_id");
    hrText(object, "company_id");
    payroll.payrollMonth = hrRequiredDate(object, "payroll_month");
    payroll.baseSalary = hrAmount(object, "base_salary");
    payroll.allowances = hrAmount(object, "allowances");
    payroll.commission = hrAmount(object, "commission");
    payroll.overtimePay = hrAmount(object, "overtime_pay");
    payroll.bonuses = hrAmount(object, "bonuses");
    payroll.totalEarnings = hrAmount(object, "total_earnings");
    payroll.absenceDeductions = hrAmount(object, "absence_deductions");
    payroll.lateDeductions = hrAmount(object, "late_deductions");
    payroll.penalties = hrAmount(object, "penalties");
    payroll.advanceInstallment = hrAmount(object, "advance_installment");
    payroll.insurance = hrAmount(object, "insurance");
    payroll.tax = hrAmount(object, "tax");
    payroll.totalDeductions = hrAmount(object, "total_deductions");
    payroll.netSalary = hrAmount(object, "net_salary");
    payroll.daysWorked = hrInteger(object, "days_worked", 0);
    payroll.daysAbsent = hrInteger(object, "days_absent", 0);
    payroll.daysLate = hrInteger(object, "days_late", 0);
    payroll.totalOvertimeHours = hrAmount(object, "total_overtime_hours");
    payroll.status = PayrollStatusX::parse(hrText(object, "status"));
    hrText(object, "notes");
    // Both levels may be absent: a null pointer at either one skips the read, and fullName stays
    // unset.
    if (const Json* employee = hrNestedObject(object, "employee"))
        if (const Json* profile = hrNestedObject(*employee, "profile")) payroll.fullName = hrText(*profile, "full_name");
    return payroll;
}

// Amounts are compared exactly, and only the net one: two statements whose tax and insurance
// differ but whose net salary is equal count as the same record.
bool MonthlyPayroll::sameRecordAs(const MonthlyPayroll& other) const {
    return id == other.id && employeeId == other.employeeId && payrollMonth == other.payrollMonth &&
           netSalary == other.netSalary && status == other.status;
}

// Hashes just the fields sameRecordAs compares, so equal records hash equally. Hashing a field
// that is not compared there would break that.
std::size_t MonthlyPayroll::recordHash() const {
    return qHashMulti(0, id, employeeId, payrollMonth, netSalary, int(status));
}

}  // namespace tarvo
