#pragma once

#include "core/config/public_site.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A stored logo address made absolute: full and protocol-relative addresses stay (the latter on https),
// "/..." and "storage/..." hang under the public site; a blank text is none.
std::optional<QString> resolveBrandLogoUrl(const std::optional<QString>& text,
                                           const QString& publicSiteBase = PublicSite::baseUrl());

}  // namespace tarvo
