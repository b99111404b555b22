#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

class PaintedButton;

// How the fast delivered sheet closed: the whole amount was recorded in cash, or the courier asked for
// the full proof dialog.
enum class CourierFastDeliveredResult { recorded, adjust };

// The one-tap record of the commonest outcome: the whole shipment handed over and its whole amount taken
// in cash. Anything else goes through the proof dialog, which the sheet offers as its second action.
class CourierFastDeliveredSheet : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierFastDeliveredSheet(Shipment shipment, QWidget* parent = nullptr);

    QCoro::Task<void> confirm();
    bool isSaving() const { return saving_; }

private:
    void setSaving(bool saving);

    Shipment shipment_;
    bool saving_ = false;
    PaintedButton* confirm_;
    PaintedButton* adjust_;
};

// Opens the sheet over the context; how it closed, nothing when dismissed.
QCoro::Task<std::optional<CourierFastDeliveredResult>> showCourierFastDeliveredSheetOver(QWidget* context, Shipment shipment);

}  // namespace tarvo
