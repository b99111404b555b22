#pragma once

#include "features/seller/data/models/carrier_sheet.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppButton;

// A compact three-way choice of what a carrier's status means: delivered, returned, or not yet (still
// with the carrier); exactly one segment is chosen.
class OutcomeChoice : public View {
    Q_OBJECT
public:
    OutcomeChoice(const QString& key, std::function<void(CarrierOutcome)> onChosen, QWidget* parent = nullptr);

    void setChosen(CarrierOutcome outcome);
    CarrierOutcome chosen() const { return chosen_; }
    // The segment's button: "<key>-delivered", "-returned" and "-other".
    AppButton* segment(CarrierOutcome outcome) const;

private:
    CarrierOutcome chosen_ = CarrierOutcome::other;
    std::function<void(CarrierOutcome)> onChosen_;
    AppButton* delivered_;
    AppButton* returned_;
    AppButton* other_;
};

}  // namespace tarvo
