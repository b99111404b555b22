#pragma once

#include "core/models/brand_config.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The company named in the deletion page's heading: the brand's trimmed name, else the product's name.
QString deletionCompanyName(const std::optional<BrandConfig>& brand);
// "Account Deletion Review (" + company + ")" in the interface language.
QString deletionHeading(const QString& company);
// An e-mail as the page takes it: trimmed, and only refused when blank or without "@".
bool isAcceptableDeletionEmail(const QString& email);

}  // namespace tarvo
