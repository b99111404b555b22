/*
 * Counts down what one workbook read may still take and ends the read by throwing. Spending a cell
 * or an element also looks at the cancellation, so a loop that spends either can be stopped
 * midway.
 */
#include "core/spreadsheets/workbook_budget.h"

#include "core/spreadsheets/workbook_read_cancellation.h"
#include "core/spreadsheets/workbook_read_error.h"

namespace tarvo {

WorkbookBudget::WorkbookBudget(const WorkbookLimits& limits, const WorkbookReadCancellation* cancellation)
    : cells_(limits.maxCells),
      sharedTexts_(limits.maxSharedTexts),
      elements_(limits.maxElements),
      treeNodesPerPart_(limits.maxTreeNodes),
      cancellation_(cancellation) {}

void WorkbookBudget::spendCell() {
    throwIfCancelled();
    // Lowered before the test, so a limit of 3 lets three cells through and throws on the fourth.
    if (--cells_ < 0) throw WorkbookReadError(WorkbookReadError::Reason::tooLarge, u"it holds too many cells"_s);
}

void WorkbookBudget::spendSharedText() {
    if (--sharedTexts_ < 0)
        throw WorkbookReadError(WorkbookReadError::Reason::tooLarge, u"it holds too many shared texts"_s);
}

void WorkbookBudget::spendElement() {
    throwIfCancelled();
    if (--elements_ < 0) throw WorkbookReadError(WorkbookReadError::Reason::tooLarge, u"it holds too many elements"_s);
}

void WorkbookBudget::throwIfCancelled() const {
    // Without a cancellation object the read cannot be cancelled.
    if (cancellation_ && cancellation_->isCancelled()) throw WorkbookReadCancelled();
}

}  // namespace tarvo
