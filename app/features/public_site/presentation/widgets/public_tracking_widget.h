#pragma once

#include "framework/state/consumer_view.h"

class QLineEdit;

namespace tarvo {

// The tracking entry box of the public pages: one number field that leads to the tracking page for it,
// replacing the current location. A blank number does nothing.
class PublicTrackingWidget : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int maxCardWidth = 372;

    explicit PublicTrackingWidget(QWidget* parent = nullptr);

    // "/tracking?awb=" and the trimmed number encoded as a URI component; none for a blank number.
    static std::optional<QString> trackingLocation(const QString& number);

private:
    void trackShipment();

    QLineEdit* number_;
};

}  // namespace tarvo
