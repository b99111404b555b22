/*
 * Defines the provider through which the region providers watch the overrides.
 */
#include "core/providers/regional_settings_provider.h"

namespace tarvo {

const NotifierProvider<RegionalSettingsNotifier> regionalSettingsProvider;

}  // namespace tarvo
