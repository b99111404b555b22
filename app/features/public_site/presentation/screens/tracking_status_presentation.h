#pragma once

#include "core/models/shipment_status.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

enum class AppGlyph;

// How the public tracking page reads a status: its hero texts (in the interface language), colour,
// icon, and the step of the four-step journey (1 registered to 4 delivered; none off the journey).
struct TrackingStatusPresentation {
    QString title;
    QString subtitle;
    quint32 colour = 0;
    AppGlyph glyph;
    std::optional<int> journeyStep;

    static TrackingStatusPresentation of(ShipmentStatus status);
};

// The help tiles the page offers for a status; "report a problem" is offered for every one.
struct TrackingHelpOffer {
    bool changeDelivery = false;
    bool rateDelivery = false;

    static TrackingHelpOffer of(ShipmentStatus status);
};

// The journey step of a status alone, which also decides whether the amount due shows.
std::optional<int> trackingJourneyStep(ShipmentStatus status);

}  // namespace tarvo
