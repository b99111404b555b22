/*
 * Leaves both top bar slots empty: there is no bell widget, and an update offer does nothing.
 */
#include "core/presentation/shell/top_bar_slots.h"

#include "core/models/app_update_info.h"

namespace tarvo {

QWidget* notificationsBellFor(const ShellContext&) { return nullptr; }

void showUpdateOffer(QWidget*, const AppUpdateInfo&) {}

}  // namespace tarvo
