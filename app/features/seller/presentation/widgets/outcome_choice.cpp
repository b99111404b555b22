/*
 * Shows three chips, one per carrier outcome, and keeps a single one marked. A press goes through
 * setChosen, which stores the outcome and marks the chips again, and then reaches the owner's
 * callback. Calling setChosen from outside moves the mark without calling back, so an owner can
 * set the choice from its data without a loop.
 */
#include "features/seller/presentation/widgets/outcome_choice.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "features/seller/presentation/widgets/seller_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

OutcomeChoice::OutcomeChoice(const QString& key, std::function<void(CarrierOutcome)> onChosen, QWidget* parent)
    : View(parent), onChosen_(std::move(onChosen)) {
    setObjectName(key);
    const auto segment = [this, &key](CarrierOutcome outcome, const QString& ar, const QString& en) {
        return bindText(sellerChoiceChip(key + u'-' + carrierOutcomeWire(outcome),
                                         [this, outcome] {
                                             // Stored before the callback runs, so a callback that
                                             // reads chosen() gets the new outcome.
                                             setChosen(outcome);
                                             if (onChosen_) onChosen_(outcome);
                                         }),
                        ar, en);
    };
    delivered_ = segment(CarrierOutcome::delivered, u"اتسلم"_s, u"Delivered"_s);
    returned_ = segment(CarrierOutcome::returned, u"رجع"_s, u"Returned"_s);
    other_ = segment(CarrierOutcome::other, u"لسه"_s, u"Not yet"_s);
    Row{delivered_, returned_, other_}.spacing(AppSpace::s4).attachTo(this);
    setChosen(chosen_);
}

void OutcomeChoice::setChosen(CarrierOutcome outcome) {
    chosen_ = outcome;
    markSellerChoice(delivered_, outcome == CarrierOutcome::delivered);
    markSellerChoice(returned_, outcome == CarrierOutcome::returned);
    markSellerChoice(other_, outcome == CarrierOutcome::other);
}

AppButton* OutcomeChoice::segment(CarrierOutcome outcome) const {
    switch (outcome) {
    case CarrierOutcome::delivered:
        return delivered_;
    case CarrierOutcome::returned:
        return returned_;
    case CarrierOutcome::other:
        return other_;
    }
    // Reached only by a value outside the three enumerators, such as a cast integer; the caller
    // still gets a button.
    return other_;
}

}  // namespace tarvo
