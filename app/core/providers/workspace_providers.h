/*
 * Gives views the workspace tabs and their on/off switch as separate providers; neither notifier
 * consults the other.
 */
#pragma once

#include "core/providers/workspace_notifier.h"
#include "core/providers/workspace_tabs_preference_notifier.h"
#include "framework/state/notifier_provider.h"

namespace tarvo {

extern const NotifierProvider<WorkspaceNotifier> workspaceProvider;
extern const NotifierProvider<WorkspaceTabsPreferenceNotifier> workspaceTabsEnabledProvider;

}  // namespace tarvo
