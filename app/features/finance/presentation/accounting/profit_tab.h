#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The profits tab of the advanced accounting page: the backend's profit figures for a chosen range
// (this month up to now to begin with), the latest company expenses, and the way to record a new one.
// Its texts are Arabic in both languages.
class ProfitTab : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int shownExpenses = 40;

    explicit ProfitTab(std::function<QDateTime()> now = &QDateTime::currentDateTime, QWidget* parent = nullptr);

    QDate startDate() const { return start_; }
    QDate endDate() const { return end_; }
    // Reads every cached range's figures and the expenses again.
    void refresh();
    QCoro::Task<> addExpense();

private:
    void showProfit();
    QWidget* expenseList();

    std::function<QDateTime()> now_;
    QDate start_;
    QDate end_;
    RebuiltRegion* profit_;
    AppButton* add_;
};

}  // namespace tarvo
