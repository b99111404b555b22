/*
 * Links the top bar to two features kept elsewhere: it makes the notifications bell, or none, and
 * starts the update dialog.
 */
#include "shell/frame/top_bar_slots.h"

#include "core/models/app_update_info.h"
#include "core/presentation/update_dialog.h"
#include "features/notifications/presentation/widgets/notifications_bell_button.h"
#include "framework/async/launch.h"

namespace tarvo {

QWidget* notificationsBellFor(const ShellContext& context) {
    // A platform owner outside any company has no company notifications to show.
    if (context.hasRole({UserRole::platformOwner}) && !context.company) return nullptr;
    // The bell gets no parent here; the caller must place it, after checking for nullptr.
    return new NotificationsBellButton(
        context.hasRole({UserRole::admin, UserRole::operation, UserRole::customerService}));
}

void showUpdateOffer(QWidget* context, const AppUpdateInfo& info) {
    launch(UpdateDialog::show(context, info), "Showing the update offer");
}

}  // namespace tarvo
