#pragma once

#include "core/widgets/page_frame/card_frame.h"

#include <QtCore/QDateTime>

#include <functional>

namespace tarvo {

struct Shipment;

// One found shipment of the inquiry: its waybill and status, the consignee and the creation time as
// stored (not moved to local time). A click anywhere on it, or Enter or Space while it has the focus,
// opens it.
class ShipmentResultCard : public CardFrame {
    Q_OBJECT
public:
    ShipmentResultCard(const Shipment& shipment, std::function<void()> onOpen, QWidget* parent = nullptr);

    // "MMM d, HH:mm" in English whatever the interface language, in the time's own zone.
    static QString createdText(const QDateTime& createdAt);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> onOpen_;
};

}  // namespace tarvo
