#pragma once

#include "core/models/workspace_state.h"
#include "framework/state/notifier.h"

namespace tarvo {

// The workspace tabs, in memory only; the sign-in controller clears them at sign-in and sign-out.
class WorkspaceNotifier : public Notifier<WorkspaceState> {
public:
    // Refreshes the tab of the same id in place, or appends it and lets the oldest other tabs go
    // beyond the limit; the tab becomes active.
    void openTab(const WorkspaceTab& tab);
    // Removes every tab of that id; closing the active tab makes the last remaining one active.
    void closeTab(const QString& id);
    // Only an open tab can become active.
    void switchTab(const QString& id);
    void clearAll();

protected:
    WorkspaceState build() override { return {}; }
};

}  // namespace tarvo
