#pragma once

#include "core/utils/json.h"
#include "features/company_site/data/models/company_site_content.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the company site's editor and the set-up wizard work on: the reply's "data" with the company's
// name, the site's public address, the brand texts under "brand", the content under "site" and the
// number of join requests waiting. Brand texts are trimmed and absent when blank.
struct CompanySiteSettings {
    QString name;
    std::optional<QString> publicUrl;
    std::optional<QString> logoUrl;  // as stored: a relative address is not completed
    std::optional<QString> appNameAr;
    std::optional<QString> appNameEn;
    std::optional<QString> primaryColor;  // "#1D4ED8"
    std::optional<QString> secondaryColor;
    std::optional<QString> supportPhone;
    std::optional<QString> supportEmail;
    CompanySiteContent site;
    int pendingJoinRequests = 0;

    // A missing or non-object "brand" or "site" reads as an empty one, anything but an object as an
    // empty reply; a "pending_join_requests" that is present but no number throws TypeError.
    static CompanySiteSettings fromJson(const Json& data);

    friend bool operator==(const CompanySiteSettings&, const CompanySiteSettings&) = default;
};

}  // namespace tarvo
