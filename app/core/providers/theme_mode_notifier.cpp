/*
 * Starts with the system appearance and lets a queued call replace it with the stored one. The
 * shared flag does two jobs: a weak pointer to it tells the queued call whether the notifier still
 * exists, and its value tells whether the user has already chosen.
 */
#include "core/providers/theme_mode_notifier.h"

#include "core/services/preference_store.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace tarvo {

namespace {

const QString themeModeKey = u"tarvo.theme_mode"_s;

}  // namespace

const NotifierProvider<ThemeModeNotifier> themeModeProvider([] {
    return std::make_unique<ThemeModeNotifier>(preferences());
});

ThemeMode ThemeModeNotifier::build() {
    // The stored choice is read on the next turn of the event loop, after whoever first asked.
    const std::weak_ptr<bool> chosen = chosen_;
    // A queued call runs only after build has returned, even on the same thread, so the stored
    // mode replaces the initial one and not the reverse.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, chosen] {
            const auto alive = chosen.lock();
            if (!alive || *alive) return;
            if (const auto stored = parseThemeMode(store_.getString(themeModeKey).value_or(QString())))
                setState(*stored);
        },
        Qt::QueuedConnection);
    return ThemeMode::system;
}

// The flag is set before anything else, so a read still waiting in the queue returns early and
// cannot undo the choice.
void ThemeModeNotifier::setThemeMode(ThemeMode mode) {
    *chosen_ = true;
    setState(mode);
    store_.setString(themeModeKey, themeModeName(mode));
}

}  // namespace tarvo
