/*
 * Shows or hides the set-up cards by the signed-in user's role. The constructor watches the
 * profile and calls refresh once itself, and refresh reads the profile afresh each time instead of
 * using the value passed to the callback.
 */
#include "features/dashboard/presentation/screens/dashboard_screen.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

DashboardScreen::DashboardScreen(QWidget* setupCards, QWidget* parent)
    : ConsumerView(parent), setupCards_(setupCards) {
    setObjectName(u"dashboard-screen"_s);
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>&) { refresh(); });
    Column{setupCards_, Stretch{}}.attachTo(this);
    refresh();
}

void DashboardScreen::refresh() {
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    // Without a value, or with an empty profile, the cards stay hidden.
    const bool staff = profile.hasValue() && profile.value() &&
                       QList<UserRole>{UserRole::platformOwner, UserRole::admin, UserRole::operation,
                                       UserRole::hubManager, UserRole::customerService}
                           .contains(profile.value()->role);
    setupCards_->setVisible(staff);
}

}  // namespace tarvo
