#pragma once

#include "core/widgets/icons/app_glyph.h"
#include "features/shipment/data/models/shipment_attempt.h"
#include "features/shipment/data/models/shipment_timeline.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// How the history sections of the shipment details page name what they show.

// The label of a timeline event type; an unknown type is its own code.
QString timelineEventTypeLabel(const QString& type);
AppGlyph timelineEventGlyph(const QString& type);
// The status changes and edits among the loaded events, in order, at most 15.
QList<ShipmentTimelineEvent> auditEvents(const QList<ShipmentTimelineEvent>& events);
// "by " and the first 8 characters of the actor id; empty for a shorter id or none.
QString auditActorText(const std::optional<QString>& actorId);

QString attemptOutcomeLabel(ShipmentAttemptOutcome outcome);
quint32 attemptOutcomeColor(ShipmentAttemptOutcome outcome);

}  // namespace tarvo
