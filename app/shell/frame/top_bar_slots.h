#pragma once

#include "shell/frame/shell_context.h"

class QWidget;

namespace tarvo {

struct AppUpdateInfo;

// Where the notifications and the update dialog join the top bar.

// The notifications bell for the user of `context` (with the outbox link for the admin, operation and
// customer-service roles), or nullptr for a platform owner outside a company; the frame places it in its
// actions.
QWidget* notificationsBellFor(const ShellContext& context);

// Offers the release over `context`, as the top bar's update button asks.
void showUpdateOffer(QWidget* context, const AppUpdateInfo& info);

}  // namespace tarvo
