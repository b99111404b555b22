#pragma once

#include "core/providers/regional_settings_notifier.h"
#include "framework/state/notifier_provider.h"

namespace tarvo {

// The device's region overrides; the country and currency in force are resolved from them.
extern const NotifierProvider<RegionalSettingsNotifier> regionalSettingsProvider;

}  // namespace tarvo
