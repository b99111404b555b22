#pragma once

#include "features/branches/data/models/branch_runsheet_models.h"

#include <functional>

class QWidget;

namespace tarvo {

// What a runsheet card opens: the runsheet's page, and courier returns receiving.
struct BranchRunsheetCardActions {
    std::function<void(qint64 runsheetId)> details;
    std::function<void()> receiveReturns;
};

// One runsheet: its number, time, preparer and stage; its courier; its four counts; and its actions
// ("receive returns" only while its returns or accounting are awaited). The compact form stacks the head
// and uses the short labels.
QWidget* branchRunsheetCard(const BranchRunsheetItem& runsheet, bool compact, const BranchRunsheetCardActions& actions);

}  // namespace tarvo
