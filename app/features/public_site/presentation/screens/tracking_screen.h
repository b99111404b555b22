#pragma once

#include "framework/state/consumer_view.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace tarvo {

// The public tracking page: a waybill number and the recipient's last four phone digits look a shipment
// up without sign-in. Each search shows the cached answer of its number and digits, or asks once; only
// the error view's retry asks again. Embedded (inside the customer portal) it has no app bar.
class TrackingScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit TrackingScreen(std::optional<QString> awb = std::nullopt, bool embedded = false,
                            QWidget* parent = nullptr);

    // Runs the search with what the two fields hold.
    void search();

private:
    QWidget* buildSearchCard();
    QWidget* buildGuide();
    void showResult();
    void focusDigits();

    bool embedded_;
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
