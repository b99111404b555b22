#pragma once

#include "core/models/brand_config.h"

namespace tarvo {

// The tenant of the web address the application is served from. A desktop build has neither.
struct PublicTenantContext {
    std::optional<QString> hostName;
    std::optional<BrandConfig> brand;

    bool isPlatformHost() const;
    bool isTenantHost() const { return !isPlatformHost(); }

    friend bool operator==(const PublicTenantContext&, const PublicTenantContext&) = default;
};

}  // namespace tarvo
