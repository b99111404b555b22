#pragma once

#include "core/utils/json.h"
#include "features/hr/data/models/employee_profile.h"
#include "features/hr/presentation/screens/admin/employee_form_rules.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTime>
#include <optional>
#include <qcoro/qcorotask.h>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class PaintedButton;
class RebuiltRegion;
struct FormField;

// The employee form: adds a company user as an employee (picked among the accounts without a record) or
// edits an employee's pay and work rules, bands of late deductions included. Only an empty base salary
// and, when adding, a missing employee stop a save; other numbers that do not read save their defaults. A
// failed save keeps the dialog open with what was typed.
class EmployeeDialog : public ConsumerView {
    Q_OBJECT
public:
    // `context` is the page the success snackbar shows on once the dialog has closed.
    EmployeeDialog(QWidget* context, std::optional<EmployeeProfile> editing, QWidget* parent = nullptr);
    ~EmployeeDialog() override;

    // Cancel and save, for the dialog's action row.
    QList<QWidget*> actions() const;
    // Checks the form and saves it through the HR notifier; closes the dialog after a success.
    QCoro::Task<void> submit();
    bool isSaving() const { return saving_; }
    // What the fields hold now.
    EmployeeFormValues values() const;

private:
    QWidget* buildEmployeeField();
    void showEligible(const AsyncValue<QList<Json>>& eligible);
    QWidget* drawBands();
    QWidget* timeButton(const QString& key, QTime* time);
    void setSaving(bool saving);
    void refreshSaveButton();

    QPointer<QWidget> context_;
    std::optional<EmployeeProfile> editing_;
    EmployeeFormValues start_;
    QTime workStart_;
    QTime workEnd_;
    QList<Json> bands_;
    bool saving_ = false;
    bool eligibleReady_ = false;

    QComboBox* employee_ = nullptr;
    QLabel* employeeError_ = nullptr;
    RebuiltRegion* employeeArea_ = nullptr;
    QLineEdit* jobTitle_;
    QComboBox* department_;
    QLineEdit* baseSalary_;
    QLabel* baseSalaryError_;
    QComboBox* salaryModel_;
    QLineEdit* workDays_;
    QComboBox* status_ = nullptr;
    QLineEdit* insurance_;
    QLineEdit* tax_;
    QCheckBox* overtime_;
    QWidget* overtimeRateField_;
    QLineEdit* overtimeRate_;
    QLineEdit* absenceDeduction_;
    QLineEdit* absenceMultiplier_;
    RebuiltRegion* bandsArea_;
    AppButton* cancel_;
    AppButton* save_;
};

// Opens the form over `context` (add mode without a record) and completes when it closes.
QCoro::Task<void> openEmployeeDialog(QWidget* context, std::optional<EmployeeProfile> editing);

}  // namespace tarvo
