/*
 * Builds one button per choice and keeps the selection as a value, not as an index. A press goes
 * out through onChosen and changes nothing here; the filled chip moves when the owner calls
 * setSelected.
 */
#include "features/finance/presentation/shared/finance_choice_chips.h"

#include "core/localization/bound_text.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "framework/view/view.h"

namespace tarvo {

FinanceChoiceChips::FinanceChoiceChips(const QString& keyPrefix, QList<FinanceChoice> choices,
                                       std::optional<QString> selected,
                                       std::function<void(const std::optional<QString>&)> onChosen, QObject* parent)
    : QObject(parent), choices_(std::move(choices)), selected_(std::move(selected)) {
    for (const FinanceChoice& choice : choices_) {
        // Each handler holds its own copy of the value, so it doesn't depend on the loop variable.
        auto* chip = new AppButton(
            {}, [onChosen, value = choice.value] { onChosen(value); }, AppButtonVariant::secondary);
        chip->setCompact(true);
        withKey(chip, keyPrefix + u"-"_s + choice.value.value_or(u"all"_s));
        chips_.append(bindText(chip, choice.ar, choice.en));
    }
    setSelected(selected_);
}

void FinanceChoiceChips::setSelected(const std::optional<QString>& value) {
    selected_ = value;
    // Chips and choices share their index. No value matches just the choice without one, and an
    // unknown value leaves every chip unfilled.
    for (qsizetype i = 0; i < chips_.size(); ++i)
        chips_[i]->setVariant(choices_[i].value == selected_ ? AppButtonVariant::primary : AppButtonVariant::secondary);
}

}  // namespace tarvo
