#pragma once

#include "features/hr/data/models/monthly_payroll.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class AppEmptyView;
class LazyList;
class RebuiltRegion;
class ThemedText;

// The monthly payroll sheets ("/admin/hr/payroll", in the shell): the month chosen in the header, the
// calculation of the month's statements, the shared error line of the HR changes, the net total, and one
// statement per employee on a lazy list (drafts can be approved). A new month shows the loading view
// until its list arrives; a reload after a change keeps what was shown.
class AdminPayrollScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminPayrollScreen(QWidget* parent = nullptr);

    LazyList* list() const { return list_; }
    // The month picker: 1 January 2024 to today; a picked day selects its month.
    QCoro::Task<void> chooseMonth();
    // Starts the calculation of the selected month without waiting for it; from the bar with the snackbar.
    void calculate(bool withSnackbar);

protected:
    // The error line and the empty view's action in the new language.
    void retranslateUi() override;

private:
    void showStatements(const QList<MonthlyPayroll>& statements);
    void followChanges(bool running, const std::exception_ptr& failure);
    void toggle(const QString& id);
    QWidget* drawSummary() const;

    QList<MonthlyPayroll> statements_;
    LazyListItems<MonthlyPayroll> rows_;
    QSet<QString> expanded_;
    QDate listedMonth_;
    bool changing_ = false;
    std::exception_ptr failure_;
    AppButton* month_;
    AppButton* calculate_;
    ThemedText* errorLine_;
    RebuiltRegion* summary_;
    LazyList* list_;
    AppEmptyView* empty_ = nullptr;
};

}  // namespace tarvo
