#pragma once

#include "core/spreadsheets/workbook_limits.h"

namespace tarvo {

class WorkbookReadCancellation;

// What one read of a workbook may still take, lowered as it goes. Past a limit it throws
// WorkbookReadError (tooLarge); once its cancellation is set, WorkbookReadCancelled.
class WorkbookBudget {
public:
    explicit WorkbookBudget(const WorkbookLimits& limits, const WorkbookReadCancellation* cancellation = nullptr);

    // A cell that holds a value, or a row.
    void spendCell();
    void spendSharedText();
    // Every start tag of every part.
    void spendElement();
    void throwIfCancelled() const;

    qint64 treeNodesPerPart() const { return treeNodesPerPart_; }

private:
    qint64 cells_;
    qint64 sharedTexts_;
    qint64 elements_;
    qint64 treeNodesPerPart_;
    const WorkbookReadCancellation* cancellation_;
};

}  // namespace tarvo
