#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The letters a tenant's mark shows without a logo: two of its own code, or, for a platform code
// ("T-...") or no code, the first letters of its name's first two words (one letter for a name in
// another script). Empty when there is nothing to take them from.
QString tenantInitials(const std::optional<QString>& code, const std::optional<QString>& name);

}  // namespace tarvo
