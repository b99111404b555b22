#pragma once

#include "features/branches/data/models/staff_scope_report_entry.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

// One person of the staff scope report as a card: name, role, branch, scope and triage status; a done
// row ends in a green check, a pending one in the button that opens the classify dialog.
class StaffScopeRow : public View {
    Q_OBJECT
public:
    StaffScopeRow(const StaffScopeReportEntry& entry, bool done, std::function<void()> onClassify,
                  QWidget* parent = nullptr);
};

}  // namespace tarvo
