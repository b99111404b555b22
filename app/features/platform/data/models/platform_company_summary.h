#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// One tenant company of the platform owner's directory: its id ("company_id", else "id"), name and
// code, each the value's text form, empty when missing.
struct PlatformCompanySummary {
    QString id;
    QString name;
    QString code;

    static PlatformCompanySummary fromJson(const Json& json);

    friend bool operator==(const PlatformCompanySummary&, const PlatformCompanySummary&) = default;
};

}  // namespace tarvo
