/*
 * Edits the workspace tabs by copying the state, changing the copy and setting it as a whole. The
 * list keeps the order in which tabs were opened, and refreshing a tab does not move it. That
 * order decides which tab goes when the limit is passed and which becomes active after a close.
 */
#include "core/providers/workspace_notifier.h"

#include <algorithm>

namespace tarvo {

namespace {

// The predicate holds a reference to the id, so it must not outlive the string passed in.
auto hasId(const QString& id) {
    return [&id](const WorkspaceTab& tab) { return tab.id == id; };
}

}  // namespace

void WorkspaceNotifier::openTab(const WorkspaceTab& tab) {
    WorkspaceState next = state();
    const auto open = std::find_if(next.tabs.begin(), next.tabs.end(), hasId(tab.id));
    if (open != next.tabs.end()) {
        *open = tab;
    } else {
        next.tabs.append(tab);
        while (next.tabs.size() > WorkspaceState::maxTabs) {
            // The search skips the tab just added. If the limit were 3 with A, B and C open,
            // opening D would erase A. Finding no other tab ends the loop, which could otherwise
            // not shrink the list further.
            const auto oldest = std::find_if_not(next.tabs.begin(), next.tabs.end(), hasId(tab.id));
            if (oldest == next.tabs.end()) break;
            next.tabs.erase(oldest);
        }
    }
    next.activeTabId = tab.id;
    setState(std::move(next));
}

void WorkspaceNotifier::closeTab(const QString& id) {
    WorkspaceState next = state();
    next.tabs.removeIf(hasId(id));
    // Closing an inactive tab leaves the active one alone. With A, B and C open and B active,
    // closing B activates C.
    if (next.activeTabId == id)
        next.activeTabId = next.tabs.isEmpty() ? std::nullopt : std::optional(next.tabs.last().id);
    setState(std::move(next));
}

void WorkspaceNotifier::switchTab(const QString& id) {
    if (std::none_of(state().tabs.cbegin(), state().tabs.cend(), hasId(id))) return;
    WorkspaceState next = state();
    next.activeTabId = id;
    setState(std::move(next));
}

void WorkspaceNotifier::clearAll() { setState(WorkspaceState{}); }

}  // namespace tarvo
