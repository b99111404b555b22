#pragma once

#include "features/hr/presentation/screens/admin/staff_directory_rules.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>

namespace tarvo {

class LazyList;
class RebuiltRegion;

// The staff directory ("/admin/hr", in the shell): the head count, active staff and the month's base
// salaries (side by side from 800 pixels of width, else stacked), then the employees grouped by
// department on a lazy list, each with its edit button; the header's button adds an employee.
class AdminEmployeeListScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminEmployeeListScreen(QWidget* parent = nullptr);

    LazyList* list() const { return list_; }
    // Opens the employee form over the page: add mode without a record.
    void openForm(const std::optional<EmployeeProfile>& editing = std::nullopt);

private:
    void showEmployees(const QList<EmployeeProfile>& employees);
    QWidget* drawSummary() const;

    QList<EmployeeProfile> employees_;
    LazyListItems<StaffDirectoryEntry> entries_;
    RebuiltRegion* summary_;
    LazyList* list_;
};

}  // namespace tarvo
