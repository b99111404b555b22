#pragma once

namespace tarvo {

class ProviderContainer;

// Has the dashboard's set-up checklist read its sources again: the zones, the label design, the courier
// and merchant directories and the WhatsApp status, each only when it is already in use. It leaves the
// statistics and today's picture alone. Never fails.
void refreshSetupChecklist(ProviderContainer& container);

}  // namespace tarvo
