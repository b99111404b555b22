#pragma once

#include "features/public_site/presentation/providers/public_tracking_providers.h"
#include "framework/state/consumer_view.h"

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;

namespace tarvo {

// The public tracking page: a waybill number and the recipient's last four phone digits look a shipment
// up without sign-in. Each search shows the cached answer of its number and digits, or asks once; a
// failed look-up is no answer, so the error view's retry or the next search asks again. Embedded
// (inside the customer portal) it has no app bar.
class TrackingScreen : public ConsumerView {
    Q_OBJECT
public:
    // Inside the customer portal, `switchPortalTab` shows the portal's tab (1 the delivery request, 2 the
    // rating) in place of pushing the portal.
    explicit TrackingScreen(std::optional<QString> awb = std::nullopt, bool embedded = false,
                            std::function<void(int)> switchPortalTab = {}, QWidget* parent = nullptr);

    // Runs the search with what the two fields hold.
    void search();

private:
    QWidget* buildSearchCard();
    QWidget* buildGuide();
    void showResult();
    void focusDigits();
    ShipmentTrackingKey submittedKey() const;
    // The look-up of the submitted number failed (it is never remembered as an answer).
    bool failedLookUp() const;

    bool embedded_;
    std::function<void(int)> switchPortalTab_;
    QLineEdit* number_;
    QLineEdit* digits_;
    QLabel* numberError_;
    QWidget* guide_;
    QWidget* resultHost_;
    QWidget* result_ = nullptr;
    QString submittedNumber_;
    QString submittedDigits_;
};

}  // namespace tarvo
