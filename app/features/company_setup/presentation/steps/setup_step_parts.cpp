/*
 * Supplies the shared building blocks of the wizard pages: headings, leads, cards, choice chips
 * and text that follows the mode. Title and lead differ only in style and line settings and both
 * finish in setupText, which aligns and binds them. Chips hold no choice of their own; the step
 * stores it and calls markChoiceChip.
 */
#include "features/company_setup/presentation/steps/setup_step_parts.h"

#include "core/localization/business_terms.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int setupExtraBold = 800;
constexpr int setupLeadLines = 8;
constexpr qreal setupLeadLineHeight = 1.6;

ThemedText* setupText(ThemedText* text, TextSource source, bool centred) {
    if (centred) text->setHorizontalAlignment(Qt::AlignHCenter);
    // Binding is skipped for an empty source, which leaves the text for the caller to set.
    return source ? bindText(text, std::move(source)) : text;
}

}  // namespace

// The mode is tested each time the text is read, not when the source is made. Both sources must be
// callable, since neither is checked.
TextSource byMode(TextSource seller, TextSource courier) {
    return [seller = std::move(seller), courier = std::move(courier)] {
        return BusinessTerms::isSeller() ? seller() : courier();
    };
}

ThemedText* setupTitle(TextSource text, bool centred) {
    auto* title = new ThemedText(u"setup-title"_s, [] {
        TextStyle style = AppType::pageTitle();
        style.fontWeight = setupExtraBold;
        return style;
    }, 3);
    return setupText(title, std::move(text), centred);
}

ThemedText* setupLead(TextSource text, bool centred) {
    auto* lead = new ThemedText(u"setup-lead"_s, [] {
        TextStyle style = AppType::body().withColor(AppColors::textSubOn());
        style.height = setupLeadLineHeight;
        return style;
    }, setupLeadLines);
    return setupText(lead, std::move(text), centred);
}

AppSectionCard* setupCard(QWidget* child) {
    auto* card = new AppSectionCard(child);
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return card;
}

AppButton* setupChoiceChip(const QString& key, std::function<void()> onPressed) {
    auto* chip = withKey(new AppButton(QString(), std::move(onPressed), AppButtonVariant::secondary), key);
    chip->setCompact(true);
    chip->setCheckable(true);
    return chip;
}

// Checked state and variant are set together so that the look and the reported state agree. Call
// it for the chips losing the choice as well as for the one gaining it.
void markChoiceChip(AppButton* chip, bool chosen) {
    chip->setChecked(chosen);
    chip->setVariant(chosen ? AppButtonVariant::primary : AppButtonVariant::secondary);
}

}  // namespace tarvo
