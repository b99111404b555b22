/*
 * Holds one process-wide switch; a profile answer goes through set(), so listeners hear of real
 * changes only.
 */
#include "core/localization/line_haul.h"

#include "core/localization/profile_tenant.h"

namespace tarvo {

LineHaul& LineHaul::instance() {
    static LineHaul lineHaul;
    return lineHaul;
}

bool LineHaul::enabled() { return instance().enabled_; }

void LineHaul::set(bool enabled) {
    auto& lineHaul = instance();
    if (lineHaul.enabled_ == enabled) return;
    // Stored before the signal, so a listener that calls enabled() gets the new value.
    lineHaul.enabled_ = enabled;
    emit lineHaul.enabledChanged(enabled);
}

void LineHaul::updateFromMe(const Json& me) {
    const Json* tenant = profileTenant(me);
    if (!tenant) return;
    const auto sacks = tenant->find("linehaul_sacks");
    if (sacks != tenant->end() && sacks->is_boolean()) set(sacks->get<bool>());
}

}  // namespace tarvo
