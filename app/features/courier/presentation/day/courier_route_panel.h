#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

class LazyList;

// The Route tab: the suggested route's stops in the given order, numbered from 1, each with its map
// button, under the button that opens the whole route; a short text when there is no shipment. Built
// once: new stops update its lazy list in place, so its scroll position and focus stay.
class CourierRoutePanel : public View {
    Q_OBJECT
public:
    CourierRoutePanel(std::function<void(const QList<Shipment>&)> onOpenRoute,
                      std::function<void(const Shipment&)> onOpenMap, QWidget* parent = nullptr);

    void setStops(const QList<Shipment>& stops);
    LazyList* list() const { return list_; }

private:
    LazyListItems<Shipment> stops_{[](const Shipment& shipment) { return shipment.id; }};
    LazyList* list_;
    QWidget* empty_;
    QWidget* body_;
};

}  // namespace tarvo
