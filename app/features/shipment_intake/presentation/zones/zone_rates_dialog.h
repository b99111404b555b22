#pragma once

#include "features/shipment/data/models/zone.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>
#include <optional>

class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;

// What the rates dialog gives back: the trimmed name (adding only) and the three rates.
struct ZoneRates {
    QString name;
    double baseCost = 0;
    double freeWeightKg = 1;
    double extraWeightCost = 0;
};

// The fields of the rates dialog, for a new zone (with its name) or an existing one (rates only). The
// fields are checked only when the primary button is pressed; then the dialog closes with the rates.
class ZoneRatesForm : public View {
    Q_OBJECT
public:
    explicit ZoneRatesForm(std::optional<Zone> zone, QWidget* parent = nullptr);

    AppButton* cancelButton() const { return cancel_; }
    AppButton* submitButton() const { return submit_; }
    // Closes the dialog with the rates when every shown field is accepted; shows the messages otherwise.
    void submit();

private:
    bool adding_;
    QLineEdit* name_ = nullptr;
    QLineEdit* baseCost_;
    QLineEdit* freeWeight_;
    QLineEdit* extraCost_;
    QLabel* nameError_ = nullptr;
    QLabel* baseCostError_;
    QLabel* freeWeightError_;
    QLabel* extraCostError_;
    AppButton* cancel_;
    AppButton* submit_;
};

// Opens the rates dialog (without a zone: adding one) and completes with its rates, nothing when it
// was cancelled.
QCoro::Task<std::optional<ZoneRates>> askZoneRates(QWidget* context, std::optional<Zone> zone);

}  // namespace tarvo
