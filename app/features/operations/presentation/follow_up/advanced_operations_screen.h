#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QDate>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>

class QTabWidget;

namespace tarvo {

class AppButton;

// The follow-up of shipments that stood still ("/admin/advanced-operations"): the delayed shipments (with their attempt
// and delivery-code dialogs), the couriers' route plans (each reordered by its own button) and the recorded attempts,
// as three tabs changed only by a tap on their header, each list read when its tab is first shown. The header reads the
// three lists again and opens the automatic assignment. `today` dates the dialogs.
class AdvancedOperationsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdvancedOperationsScreen(std::function<QDate()> today = &QDate::currentDate, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }

protected:
    void retranslateUi() override;

private:
    // Builds the tab's list the first time it is shown.
    void showTab(int index);
    QWidget* delayedShipmentsTab();
    QWidget* routePlansTab();
    QWidget* attemptsTab();
    void refresh();
    QCoro::Task<> optimizePlan(AppButton* button, QString planId);

    std::function<QDate()> today_;
    QTabWidget* tabs_;
};

}  // namespace tarvo
