#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// A delivery zone with its rates.
struct Zone {
    qint64 id = 0;
    QString name;
    double baseCost = 0;
    bool isActive = true;
    double freeWeightKg = 1;  // kilograms carried for the base cost
    double extraWeightCost = 0;

    // "id" must be an integer, "name" a text and "created_at" an ISO 8601 text (checked, not kept):
    // TypeError or FormatError otherwise. Rates are tolerant; only false or 0 makes a zone inactive.
    static Zone fromJson(const Json& json);
    // What a zone is created with: "name" and "base_cost".
    Json toJson() const;

    friend bool operator==(const Zone&, const Zone&) = default;
};

}  // namespace tarvo
