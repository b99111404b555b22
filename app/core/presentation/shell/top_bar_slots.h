#pragma once

#include "core/presentation/shell/shell_context.h"

class QWidget;

namespace tarvo {

struct AppUpdateInfo;

// Where the notifications and the update dialog join the top bar. Until they are built the bell slot
// gives no widget (the bar keeps no room for it) and the update action shows nothing.

// The notifications bell for the user of `context`, or nullptr; the frame places it in its actions.
QWidget* notificationsBellFor(const ShellContext& context);

// Offers the release over `context`, as the top bar's update button asks.
void showUpdateOffer(QWidget* context, const AppUpdateInfo& info);

}  // namespace tarvo
