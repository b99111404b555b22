/*
 * Puts off reading the stored switch to a queued call, so build returns without touching the
 * store. The pending read gives way to a choice made in the meantime, and a choice is applied to
 * the state before it is written.
 */
#include "core/providers/workspace_tabs_preference_notifier.h"

#include "core/services/preference_store.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace tarvo {

WorkspaceTabsPreferenceNotifier::WorkspaceTabsPreferenceNotifier() : WorkspaceTabsPreferenceNotifier(preferences()) {}

WorkspaceTabsPreferenceNotifier::WorkspaceTabsPreferenceNotifier(PreferenceStore& store) : store_(store) {}

WorkspaceTabsPreferenceNotifier::~WorkspaceTabsPreferenceNotifier() = default;

bool WorkspaceTabsPreferenceNotifier::build() {
    // The call is bound to the application object and not to this notifier, so the notifier's
    // lifetime has to be checked by hand.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = std::weak_ptr<int>(lifetime_)] {
            // The lifetime test comes first because userChose_ is read through this, which is
            // valid only while the notifier exists.
            if (alive.expired() || userChose_) return;
            // An unreadable store gives nothing, and the switch keeps its value.
            if (const auto stored = store_.getBool(preferenceKey())) setState(*stored);
        },
        Qt::QueuedConnection);
    return false;
}

void WorkspaceTabsPreferenceNotifier::setEnabled(bool enabled) {
    // Set before the state changes, so the queued read cannot replace the user's choice.
    userChose_ = true;
    setState(enabled);
    store_.setBool(preferenceKey(), enabled);  // the store logs a failed write
}

}  // namespace tarvo
