#pragma once

#include "core/widgets/page_frame/box_painting.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/view/view.h"

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace tarvo {

// The selectable one-shipment row of the pick lists: who receives it and where, its AWB and merchant
// (with an optional note), the cash to collect and a tick box. It keeps no state of its own: a tick or
// a press anywhere on it reports the opposite of `selected`, and the row shows that only once its
// owner draws it again.
class ShipmentPickTile : public View {
    Q_OBJECT
public:
    ShipmentPickTile(Shipment shipment, bool selected, std::function<void(bool)> onChanged,
                     std::optional<QString> note = std::nullopt, QWidget* parent = nullptr);
    // A row of a lazy list: empty until `setShipment`; a tick reports the shipment shown then.
    explicit ShipmentPickTile(std::function<void(const Shipment&, bool)> onChanged, QWidget* parent = nullptr);

    // Shows another shipment in the same row.
    void setShipment(Shipment shipment, bool selected, std::optional<QString> note = std::nullopt);
    const Shipment& shipment() const { return shipment_; }
    bool isSelected() const { return selected_; }
    // The owner draws the row again with its new flag.
    void setSelected(bool selected);

protected:
    void retranslateUi() override;
    void paintEvent(QPaintEvent* event) override;

private:
    Shipment shipment_;
    bool selected_;
    std::function<void(bool)> onChanged_;
    QCheckBox* tick_;
    QLabel* title_;
    QLabel* tracking_;
    QLabel* merchant_;
    QLabel* amount_;
    CachedBoxDecoration frame_;
};

}  // namespace tarvo
