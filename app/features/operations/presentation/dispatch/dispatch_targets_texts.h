#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

struct CourierProfileSummary;
struct Hub;

// The dispatch targets screen's words and rules. Apart from the page title and the transport cost
// label its texts are Arabic in both languages.

// "مندوب", "فرع" or "شركة خارجية" by "target_type"; "-" for anything else.
QString dispatchTargetTypeLabel(const Json& type);
// The line under a target's name: type, city and daily capacity.
QString dispatchTargetLine(const Json& target);
QString dispatchTargetName(const Json& target);

// Pickers of the target form.
QString courierPickerLabel(const CourierProfileSummary& courier);
QString hubPickerLabel(const Hub& hub);

// The search haystack (tracking number, customer name and phone, city, store and zone) holds the
// trimmed, lower-cased search; an empty search lets every candidate through.
bool candidateMatches(const Json& shipment, const QString& search);
QList<Json> matchingCandidates(const QList<Json>& candidates, const QString& search);
// The ids "tick what is shown" adds: the first 50 matches.
QStringList visibleCandidateIds(const QList<Json>& candidates, const QString& search);
QString candidateTitle(const Json& shipment);
QString manifestButtonText(qsizetype ticked);
QString manifestMadeText(const QString& manifestId);

// Open while "created" or "in_transit": only then may it be received or cancelled.
bool isOpenManifest(const Json& manifest);
QString manifestStatusLabel(const Json& status);
QString manifestTitle(const Json& manifest);
QString manifestLine(const Json& manifest);

// The daily capacity as typed: a whole number, localized digits accepted; anything else is 0.
qint64 typedCapacity(const QString& text);
// The transport cost as a typed sum of money; a blank cost is 0, and nothing when the text is not a sum.
std::optional<double> typedTransportCost(const QString& text);

}  // namespace tarvo
