#pragma once

#include "features/hr/data/models/monthly_payroll.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QSet>

namespace tarvo {

class RebuiltRegion;

// The employee's payroll tab: the app bar with the language switch, then the statements the company has
// issued, one card each in the backend's order (a tap unfolds the breakdown). F5 reloads them.
class EmployeePayrollTab : public ConsumerView {
    Q_OBJECT
public:
    explicit EmployeePayrollTab(QWidget* parent = nullptr);

private:
    void showPayroll(const QList<MonthlyPayroll>& statements);

    RebuiltRegion* cards_;
};

// The requests tab: one sentence saying that leave and advance requests are not available.
class EmployeeRequestsTab : public QWidget {
    Q_OBJECT
public:
    explicit EmployeeRequestsTab(QWidget* parent = nullptr);
};

}  // namespace tarvo
