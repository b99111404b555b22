#pragma once

#include "features/hr/presentation/screens/admin/staff_directory_rules.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppIconButton;
class AppSectionCard;
class AppStatusChip;
class BadgeLetter;
class ThemedText;

// One row of the staff directory: a department heading, or an employee's card (badge, name, job title,
// pay model and base salary, status chip, edit button).
class StaffDirectoryRow : public View {
    Q_OBJECT
public:
    explicit StaffDirectoryRow(std::function<void(const EmployeeProfile&)> onEdit, QWidget* parent = nullptr);

    void setEntry(const StaffDirectoryEntry& entry);

protected:
    // The entry's texts drawn again in the new language.
    void retranslateUi() override;

private:
    std::function<void(const EmployeeProfile&)> onEdit_;
    StaffDirectoryEntry entry_;
    ThemedText* heading_;
    AppSectionCard* card_;
    BadgeLetter* badge_;
    ThemedText* name_;
    ThemedText* jobTitle_;
    ThemedText* pay_;
    AppStatusChip* status_;
    AppIconButton* edit_;
};

}  // namespace tarvo
