#pragma once

#include "core/providers/regional_settings_state.h"
#include "framework/state/notifier.h"

namespace tarvo {

class PreferenceStore;

// Holds the region overrides, read from the preference store on first use.
class RegionalSettingsNotifier : public Notifier<RegionalSettingsState> {
public:
    RegionalSettingsNotifier();  // the process's store
    explicit RegionalSettingsNotifier(PreferenceStore& store);

    // Stores both codes (trimmed, upper-cased, empty ones as given) for one company, or device-wide when
    // the key is empty, then makes them the state. False when the store refused a write; the state then
    // stays as it was.
    bool setCompanyRegion(const QString& companyKey, const QString& countryCode, const QString& currencyCode);

protected:
    RegionalSettingsState build() override;

private:
    PreferenceStore& store_;
};

}  // namespace tarvo
