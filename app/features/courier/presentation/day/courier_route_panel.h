#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

// The Route tab: the suggested route's stops in the given order, numbered from 1, each with its map
// button, under the button that opens the whole route; a short text when there is no shipment.
class CourierRoutePanel : public View {
    Q_OBJECT
public:
    CourierRoutePanel(QList<Shipment> shipments, std::function<void()> onOpenRoute,
                      std::function<void(const Shipment&)> onOpenMap, QWidget* parent = nullptr);
};

}  // namespace tarvo
