#pragma once

#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/data/models/hub.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QDateTime>
#include <optional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;
class OtherBranchPicker;
class ProviderContainer;
class RebuiltRegion;
class ThemedText;

// The couriers tab's two staffing dialogs, modal over the tab (Arabic texts in both languages). Each
// checks its choices before any request, hands the change to BranchCourierController (which refreshes
// the lists) and, while shown, reports the outcome in a snackbar; a refusal keeps the dialog and what
// was entered.

// A permanent move of the courier to another active branch of the company. It counts the courier's
// open work once when it opens and warns of it; the move itself does not wait for that count.
class MoveCourierBranchDialog : public ConsumerView {
    Q_OBJECT
public:
    MoveCourierBranchDialog(BranchCourierItem courier, Hub branch, QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context, ProviderContainer& container, BranchCourierItem courier, Hub branch);
    QList<QWidget*> actions() const;
    QCoro::Task<> submit();

private:
    QCoro::Task<> checkWorkload();

    BranchCourierItem courier_;
    Hub branch_;
    RebuiltRegion* workload_;
    OtherBranchPicker* picker_;
    QPlainTextEdit* reason_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// Temporary help of the courier at another active branch until an end day (a week from opening unless
// another is picked; a picked day ends at 23:59:59).
class GrantCourierHelpDialog : public ConsumerView {
    Q_OBJECT
public:
    GrantCourierHelpDialog(BranchCourierItem courier, Hub branch, QDateTime openedAt = QDateTime::currentDateTime(),
                           QWidget* parent = nullptr);

    static QCoro::Task<> show(QWidget* context, ProviderContainer& container, BranchCourierItem courier, Hub branch);
    QList<QWidget*> actions() const;
    QCoro::Task<> submit();
    QCoro::Task<> pickEnd();
    const QDateTime& end() const { return end_; }

private:
    BranchCourierItem courier_;
    Hub branch_;
    QDateTime start_;
    QDateTime end_;
    OtherBranchPicker* picker_;
    ThemedText* endText_;
    QPlainTextEdit* reason_;
    AppButton* cancel_;
    AppButton* confirm_;
};

}  // namespace tarvo
