/*
 * Builds the card that sums up a handover from its result. Optional sections come first, for
 * skipped orders and for numbers not found, then a wrapping row of buttons; title, subtitle and
 * accent depend on how many orders were handed over. Nothing is kept between calls: texts, total
 * and button state are worked out once, so a later change shows only on a newly built card.
 */
#include "features/seller/presentation/widgets/handover_result_card.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/handover_reason_label.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int resultHeadingWeight = 800;

// Shared by headings and entries. The lines argument goes on to ThemedText, and callers with
// longer text pass a higher value than the default.
ThemedText* resultLine(const QString& key, const QString& text, std::function<TextStyle()> style, int lines = 4) {
    auto* shown = new ThemedText(key, std::move(style), lines);
    shown->setText(text);
    return shown;
}

// Returns a closure and not a finished style, so the body style is looked up each time the text
// asks for it. The colour is copied into the closure and stays fixed.
std::function<TextStyle()> resultHeading(quint32 colour) {
    return [colour] {
        TextStyle style = AppType::body().withColor(colour);
        style.fontWeight = resultHeadingWeight;
        return style;
    };
}

}  // namespace

QWidget* handoverResultCard(const SellerHandoverResult& result, const QString& carrierName, bool printing,
                            const HandoverResultActions& actions) {
    std::vector<LayoutItem> items;
    // An empty list adds neither heading nor entries, so a handover without refusals goes straight
    // on to the next section.
    if (!result.skipped.isEmpty()) {
        items.push_back(resultLine(u"handover-skipped-heading"_s, handoverSkippedHeading(result.skipped.size()),
                             resultHeading(AppPalette::amber500)));
        // Each refused order gets a line of its own with its tracking number, customer and reason.
        for (const SellerSkipped& skipped : result.skipped)
            items.push_back(resultLine(u"handover-skipped"_s,
                                 u"• "_s + skipped.order.trackingNumber + u" ("_s +
                                     skipped.order.customerName.value_or(QString()) + u"): "_s +
                                     handoverReasonLabel(skipped.reason),
                                 [] { return AppType::body(); }));
    }
    if (!result.missing.isEmpty()) {
        items.push_back(resultLine(u"handover-missing-heading"_s,
                             trText(u"مش لاقيين الأرقام دي:"_s, u"These numbers were not found:"_s),
                             resultHeading(AppPalette::red500)));
        // All the codes share one text, joined by dots, so it gets 12 lines where a single entry
        // has 4.
        ThemedText* codes = resultLine(u"handover-missing"_s, result.missing.join(u"  ·  "_s), [] { return AppType::body(); },
                                 12);
        // Codes are laid out left to right even when the page is in Arabic.
        codes->setLayoutDirection(Qt::LeftToRight);
        items.push_back(codes);
    }
    std::vector<LayoutItem> buttons;
    // Without a sheet id there is nothing to print, so the button is not created and the list
    // starts with "Hand over more".
    if (result.runsheetId) {
        auto* print = withKey(new AppButton(trText(u"اطبع كشف التسليم"_s, u"Print handover sheet"_s), actions.print,
                                            AppButtonVariant::primary),
                              u"handover-print"_s);
        print->setIcon(glyphIcon(AppGlyph::print));
        // The flag is read once, when the card is built; the button does not follow it afterwards.
        print->setLoading(printing);
        buttons.push_back(print);
    }
    buttons.push_back(withKey(new AppButton(trText(u"سلم أوردرات تانية"_s, u"Hand over more"_s), actions.handOverMore,
                                            AppButtonVariant::secondary),
                              u"handover-more"_s));
    buttons.push_back(withKey(new AppButton(trText(u"رجوع لشركات الشحن"_s, u"Back to carriers"_s),
                                            actions.backToCarriers, AppButtonVariant::tertiary),
                              u"handover-back-to-carriers"_s));
    items.push_back(Wrap{std::move(buttons)}.spacing(AppSpace::s8));

    auto* card = withKey(new AppSectionCard, u"handover-result"_s);
    card->setTitle(handoverResultTitle(result.handed, carrierName));
    // With nothing handed over the card has no subtitle, so no total of zero appears.
    if (result.handed >= 1) {
        double total = 0;
        // Adds up what is to be collected over the orders in the result: two orders of 150 and 200
        // give 350, which is then formatted as money.
        for (const SellerOrderBrief& order : result.shipments) total += order.amountToCollect;
        card->setSubtitle(handoverResultSubtitle(AppCurrencyBuildContext().formatMoney(total)));
    }
    // One order handed over is enough for the green accent, even if others were skipped; amber
    // means that none went.
    card->setAccent(result.handed >= 1 ? AppPalette::emerald500 : AppPalette::amber500);
    card->setChild(Column{std::move(items)}.spacing(AppSpace::s8).build());
    return card;
}

}  // namespace tarvo
