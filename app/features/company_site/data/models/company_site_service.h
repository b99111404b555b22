#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// One service card of the company site.
struct CompanySiteService {
    QString title;
    QString body;

    // "title" and "body" in their trimmed text form, empty when absent.
    static CompanySiteService fromJson(const Json& json);
    Json toJson() const;

    friend bool operator==(const CompanySiteService&, const CompanySiteService&) = default;
};

size_t qHash(const CompanySiteService& service, size_t seed = 0);

}  // namespace tarvo
