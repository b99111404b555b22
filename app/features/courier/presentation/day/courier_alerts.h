#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

// The staff's notes on the courier's active shipments: every shipment whose admin notes hold more than
// blanks, in the order given.
QList<Shipment> courierAlertShipments(const QList<Shipment>& shipments);
// The day's priority alert: the first such shipment's tracking number, ": " and its trimmed notes, else
// a line saying there is none.
QString courierPriorityAlert(const QList<Shipment>& shipments);

class LazyList;

// The Alerts tab: the guide button, then one row per alert with its notes as stored, or the empty notice.
// Built once: new shipments update its lazy list in place, so its scroll position and focus stay.
class CourierAlertsPanel : public View {
    Q_OBJECT
public:
    explicit CourierAlertsPanel(std::function<void()> onOpenGuide, QWidget* parent = nullptr);

    void setShipments(const QList<Shipment>& shipments);
    LazyList* list() const { return list_; }

private:
    LazyListItems<Shipment> alerts_{[](const Shipment& shipment) { return shipment.id; }};
    LazyList* list_;
    QWidget* empty_;
};

// The courier's operations guide: six common situations and what to do in the workspace, in the language
// in force when it opens. Returns at once; the guide stays open until the courier closes it.
void showCourierAssistant(QWidget* context);

}  // namespace tarvo
