#pragma once

#include "features/hr/data/models/monthly_payroll.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

namespace tarvo {

class RebuiltRegion;

// One row of a statement's breakdown as the office reads it: the label and the amount with exactly one
// sign, deductions negated; rows of amounts that may be absent show only above zero.
struct PayrollStatementRow {
    QString key;
    QString label;
    double amount = 0;
    bool bold = false;
    std::optional<quint32> colour;
    int fontSize = 14;
};

// The fourteen rows of the Part's table that a statement shows, in order.
QList<PayrollStatementRow> payrollStatementRows(const MonthlyPayroll& statement);

// One statement on the payroll page: the employee's name, the net salary and the status chip; a tap
// unfolds the breakdown, the days worked and the overtime, and for a draft the approve button.
class PayrollStatementCard : public View {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const QString& id)> toggle;
        std::function<void(const QString& id)> approve;
    };

    explicit PayrollStatementCard(Actions actions, QWidget* parent = nullptr);

    void setStatement(const MonthlyPayroll& statement, bool expanded);

private:
    QWidget* draw() const;

    Actions actions_;
    MonthlyPayroll statement_;
    bool expanded_ = false;
    RebuiltRegion* content_;
};

}  // namespace tarvo
