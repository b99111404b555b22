#pragma once

#include "features/courier/data/services/courier_route_ordering.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/view/view.h"

#include <functional>
#include <optional>

class QBoxLayout;

namespace tarvo {

class CourierChip;

// The nearest-first switch of the next-stop card: a spinner in place of its icon while a position is
// being taken; a tap asks for the opposite, also then.
class CourierNearestFirstToggle : public View {
    Q_OBJECT
public:
    CourierNearestFirstToggle(bool on, bool busy, std::function<void(bool)> onChange, QWidget* parent = nullptr);
};

// The one line under the card's header that says how the list is ordered; nothing while it is off.
class CourierOrderingNote : public View {
    Q_OBJECT
public:
    explicit CourierOrderingNote(CourierOrderingState state, QWidget* parent = nullptr);
    // The note's text in the interface language; empty for `off`.
    static QString textFor(CourierOrderingState state);
};

// What the next-stop card shows and does.
struct CourierNextStopInputs {
    Shipment shipment;
    qsizetype remaining = 0;
    std::optional<QString> distance;  // "1.5 km", none without a position or a place
    bool nearestFirst = false;
    bool locating = false;
    std::function<void(bool)> onNearestFirst;
    std::optional<CourierOrderingState> note;  // none while ordering is off
    std::function<void()> call, whatsApp, map, deliver, notDelivered;
};

// The shipment to handle now at the top of the active tab, with the count left, the distance, the cash
// to collect and the notes, and the five doorstep actions. From 720 wide the actions stand beside the
// details, 420 wide; narrower, under them.
class CourierNextStopCard : public View {
    Q_OBJECT
public:
    static constexpr int besideFrom = 720;
    static constexpr int actionsWidth = 420;

    explicit CourierNextStopCard(CourierNextStopInputs inputs, QWidget* parent = nullptr);

    bool actionsBeside() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange();

    QBoxLayout* body_;
    QWidget* actions_;
};

// The card's next shipment: the first out for delivery, else the first of the list (which is not empty).
const Shipment& courierNextStop(const QList<Shipment>& ordered);
// "Remaining on route: {count}", "{distance} away".
QString courierRemainingText(qsizetype count);
QString courierDistanceAwayText(const QString& distance);
// The area and the city, the city left out when empty or the same as the area, joined by "، ".
QString courierNextStopPlace(const Shipment& shipment);

}  // namespace tarvo
