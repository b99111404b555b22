#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The company site's brand as its editor reads it: the texts under "brand", absent when missing.
struct CompanySiteSettings {
    std::optional<QString> logoUrl;
    std::optional<QString> primaryColor;  // "#1D4ED8"
    std::optional<QString> supportPhone;

    // From a reply's "data"; anything but an object reads as an empty one.
    static CompanySiteSettings fromJson(const Json& data);
};

}  // namespace tarvo
