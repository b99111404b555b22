/*
 * Makes and marks the chips of a single-choice row. Nothing here unchecks the other chips: the
 * caller marks each one after a choice, and checked state and fill change together.
 */
#include "features/sacks/presentation/widgets/sack_choice_chip.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "framework/view/view.h"

namespace tarvo {

AppButton* sackChoiceChip(const QString& key, std::function<void()> onPressed) {
    auto* chip = withKey(new AppButton(QString(), std::move(onPressed), AppButtonVariant::secondary), key);
    chip->setCompact(true);
    chip->setCheckable(true);
    return chip;
}

void markSackChoice(AppButton* chip, bool chosen) {
    chip->setChecked(chosen);
    chip->setVariant(chosen ? AppButtonVariant::primary : AppButtonVariant::secondary);
}

}  // namespace tarvo
