#pragma once

#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/text_binding.h"

namespace tarvo {

class AppButton;

// The pieces every page of the set-up wizard is made of.

// The wording of the mode in force: seller mode's text, else courier mode's; read again on every
// language or wording change.
TextSource byMode(TextSource seller, TextSource courier);

// A heading in the headline style, extra-bold; centred on the welcome and final pages. Without a source
// the caller sets its computed text.
ThemedText* setupTitle(TextSource text, bool centred = false);
// A lead paragraph in the large body style and the secondary colour, aligned like its heading.
ThemedText* setupLead(TextSource text, bool centred = false);
// A framed card of the wizard around `child`.
AppSectionCard* setupCard(QWidget* child);
// A compact choice chip that reads as checked to screen readers; `markChoiceChip` shows whether it is
// chosen (the step decides, a press only reports).
AppButton* setupChoiceChip(const QString& key, std::function<void()> onPressed);
void markChoiceChip(AppButton* chip, bool chosen);

}  // namespace tarvo
