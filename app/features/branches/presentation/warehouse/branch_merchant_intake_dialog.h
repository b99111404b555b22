#pragma once

#include "features/branches/data/models/hub.h"
#include "features/branches/presentation/providers/branch_merchant_intake.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <functional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class LazyList;

// Shipments a merchant hands over at a branch, received into its warehouse by their pasted or typed
// numbers, one after another; a result line per number is added as its answer comes. After at least one
// was received the warehouse is read again, `onReceived` runs and the numbers are cleared; when all fail
// the numbers stay. Arabic texts in both languages.
class BranchMerchantIntakeDialog : public ConsumerView {
    Q_OBJECT
public:
    BranchMerchantIntakeDialog(Hub branch, std::function<void()> onReceived, QWidget* parent = nullptr);

    // Modal over the context; a press outside or Escape closes it too. Completes when it closes.
    static QCoro::Task<> show(QWidget* context, Hub branch, std::function<void()> onReceived);

    QList<QWidget*> actions() const { return {close_, receive_}; }
    QPlainTextEdit* numbersField() const { return numbers_; }
    QLineEdit* notesField() const { return notes_; }
    const QList<MerchantIntakeResult>& results() const { return results_.items(); }
    LazyList* resultList() const { return list_; }
    bool isSubmitting() const { return submitting_; }

    // Receives the numbers typed; nothing happens without numbers or while a run is under way.
    QCoro::Task<> submit();

private:
    void setSubmitting(bool submitting);

    Hub branch_;
    std::function<void()> onReceived_;
    QPlainTextEdit* numbers_;
    QLineEdit* notes_;
    QWidget* resultsArea_;
    LazyList* list_;
    LazyListItems<MerchantIntakeResult> results_;
    AppButton* close_;
    AppButton* receive_;
    bool submitting_ = false;
};

}  // namespace tarvo
