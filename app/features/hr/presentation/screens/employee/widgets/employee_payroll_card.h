#pragma once

#include "features/hr/data/models/monthly_payroll.h"
#include "framework/view/view.h"

namespace tarvo {

class CardFrame;
class RebuiltRegion;

// One of the employee's own payroll statements: the month, its status and the net salary; a tap
// unfolds the breakdown (earnings in green, deductions in red as sent, without signs, the totals and
// the net salary on a highlighted box).
class EmployeePayrollCard : public View {
    Q_OBJECT
public:
    explicit EmployeePayrollCard(MonthlyPayroll payroll, QWidget* parent = nullptr);

    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);

private:
    QWidget* drawCard() const;

    MonthlyPayroll payroll_;
    bool expanded_ = false;
    CardFrame* frame_;
    RebuiltRegion* content_;
};

// What a breakdown row's amount is: money earned, money deducted, or a total in the label's colour.
enum class PayrollRowKind { earning, deduction, neutral };

// The amount colour of a row on the theme in force.
quint32 employeePayrollAmountColour(PayrollRowKind kind, quint32 labelColour);

}  // namespace tarvo
