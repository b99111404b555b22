/*
 * Builds a dense chip whose colour is fixed once from the stage, while its label is bound to a
 * function that keeps its own copy of the stage, so the caller's string may go away.
 */
#include "features/dashboard/presentation/merchant/return_stage_chip.h"

#include "core/localization/app_locale_registry.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/dashboard/presentation/merchant/merchant_return_texts.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

namespace tarvo {

AppStatusChip* returnStageChip(const QString& stage) {
    auto* chip = withKey(new AppStatusChip, u"return-stage-chip"_s);
    chip->setColor(returnStageColour(stage));
    chip->setDense(true);
    bindText(chip, &AppStatusChip::setLabel, [stage] { return returnStageLabel(stage, AppLocaleRegistry::isEn()); });
    return chip;
}

}  // namespace tarvo
