#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// One of the company's branches or warehouses, as every screen that picks or names a branch shows it.
struct Hub {
    qint64 id = 0;
    QString name;
    std::optional<QString> code;
    QString city;
    std::optional<QString> address;
    std::optional<QString> managerId;  // profile id of the branch's official manager
    std::optional<QString> companyId;
    bool isActive = true;

    // Strict: a TypeError when "id" is not a JSON integer, "name" or "city" is missing or not text, or
    // "code", "address", "manager_id" or "company_id" is neither text nor null. Only a JSON false makes a
    // hub inactive.
    static Hub fromJson(const Json& object);
    // "name", "code", "city", "address", "manager_id", "company_id", "is_active" in that order; never "id";
    // absent values as null.
    Json toJson() const;

    friend bool operator==(const Hub&, const Hub&) = default;
};

}  // namespace tarvo
