#pragma once

#include "core/utils/json.h"
#include "features/company_site/data/models/company_site_service.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// What the company's public site shows (the "site" object). Texts are trimmed and absent when blank;
// the default content has no texts, no services and no highlights, with tracking, coverage and the
// join banner on and the calculator off.
struct CompanySiteContent {
    std::optional<QString> tagline;
    std::optional<QString> about;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    std::optional<QString> email;
    std::optional<QString> address;
    std::optional<QString> workingHours;
    std::optional<QString> facebookUrl;
    std::optional<QString> instagramUrl;
    std::optional<QString> tiktokUrl;
    std::optional<QString> websiteUrl;
    QList<CompanySiteService> services;  // none with an empty title
    QStringList highlights;
    bool showTracking = true;
    bool showCalculator = false;
    bool showCoverage = true;
    bool showJoin = true;

    // Never fails: anything but an object reads as the default content.
    static CompanySiteContent fromJson(const Json& json);
    // The seventeen keys in their fixed order, absent texts as null.
    Json toJson() const;

    // Any of the nine contact and link texts is present (tagline, about, services and highlights do not
    // count).
    bool hasContact() const;

    friend bool operator==(const CompanySiteContent&, const CompanySiteContent&) = default;
};

}  // namespace tarvo
