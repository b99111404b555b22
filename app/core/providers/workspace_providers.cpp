/*
 * Defines the providers for the open tabs and for their switch.
 */
#include "core/providers/workspace_providers.h"

namespace tarvo {

const NotifierProvider<WorkspaceNotifier> workspaceProvider;
const NotifierProvider<WorkspaceTabsPreferenceNotifier> workspaceTabsEnabledProvider;

}  // namespace tarvo
