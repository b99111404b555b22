#pragma once

#include "core/widgets/timeline/app_timeline_entry.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

struct ShipmentTimelineEvent;

// How many of the latest events the quick view lists before it leads to the full history.
inline constexpr int quickTimelineLength = 6;

// The entry of one event: its title, else its type's label, else the type code; the body as detail; the
// local "MM/dd HH:mm" time; the icon of its type; the accent marker for the first entry only.
AppTimelineEntry quickTimelineEntry(const ShipmentTimelineEvent& event, bool first);

// The short timeline of the quick view: the first events of the shipment's loaded timeline, and a button
// to the full history when there are more. Loading, a failure with its retry and an empty timeline show
// in its place.
class ShipmentQuickTimeline : public View {
    Q_OBJECT
public:
    ShipmentQuickTimeline(const QString& shipmentId, std::function<void()> openFullHistory, QWidget* parent = nullptr);
};

}  // namespace tarvo
