#pragma once

#include "core/utils/json.h"
#include "features/shipment/data/models/zone.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo::bulkupload {

// The pricing zone of an upload row, and how it was found.
struct UploadZoneResolution {
    bool usedGovernorateFallback = false;  // through the city, governorate or regional group, not the row's own zone
    bool usedUnclearArea = false;          // the row's zone text reads "unclear"
    std::optional<Zone> zone;
};

// Trimmed, lower case, Arabic letter variants folded, every run of blanks, "_" and "-" removed.
QString normalizeLocation(const QString& text);
// "Cairo", "Giza", "Alexandria", "Delta" or "Upper Egypt" for the governorates of each group.
std::optional<QString> egyptPricingBucket(const QString& text);
// The first zone, in list order, whose id in decimal or whose normalised name is the text.
std::optional<Zone> findZoneByIdOrName(const QList<Zone>& zones, const QString& text);
// By the row's zone text, else its city, else (with `egypt`) its governorate and then its regional group.
UploadZoneResolution resolveUploadZone(const QList<Zone>& zones, const Json& row, bool egypt);

}  // namespace tarvo::bulkupload
