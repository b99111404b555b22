#pragma once

#include "core/theme/theme_mode.h"
#include "framework/state/notifier_provider.h"

#include <memory>

namespace tarvo {

class PreferenceStore;

// The user's appearance: system until the stored choice ("tarvo.theme_mode") is read just after the
// first use; a choice made before that read wins over what it finds. A store that cannot be read or
// written changes nothing on screen.
class ThemeModeNotifier : public Notifier<ThemeMode> {
public:
    explicit ThemeModeNotifier(PreferenceStore& store) : store_(store) {}

    // In force at once, and stored for the next start.
    void setThemeMode(ThemeMode mode);

protected:
    ThemeMode build() override;

private:
    PreferenceStore& store_;
    // Set once the user chose; shared so that the deferred read can tell whether this notifier is gone.
    std::shared_ptr<bool> chosen_ = std::make_shared<bool>(false);
};

extern const NotifierProvider<ThemeModeNotifier> themeModeProvider;

}  // namespace tarvo
