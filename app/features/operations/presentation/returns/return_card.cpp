/*
 * Turns one raw JSON return record into a card whose texts, stage colour and buttons are all
 * settled in the constructor. A changed record or language therefore needs a new card. The buttons
 * do no work themselves: they pass the card to the callbacks in Actions, and the receiver can read
 * the record and reach both buttons through it.
 */
#include "features/operations/presentation/returns/return_card.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/returns/returns_management_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int returnStageIconSize = 22;

constexpr int returnSecondaryLines = 3;

ThemedText* returnSecondaryLine(const QString& text, const QString& key) {
    auto* line = new ThemedText(key, [] { return AppType::secondary(); }, returnSecondaryLines);
    line->setText(text);
    return line;
}

}  // namespace

// The base gets no child at first because the content depends on record_; setChild at the end
// supplies it. The parameter is moved from here, so the body must read record_ and not record.
ReturnCard::ReturnCard(Json record, bool mayManage, Actions actions, QWidget* parent)
    : AppSectionCard(nullptr, parent), record_(std::move(record)) {
    const QString id = jsonText(record_.value("id", Json()));
    setObjectName(u"return-card-"_s + id);
    // A record without a stage gives a null value, which goes through the colour and label lookups
    // like any other.
    const Json stage = record_.value("inspection_status", Json());
    const quint32 colour = returnCardStageColor(stage);

    auto* title = new ThemedText(u"return-card-title"_s, [] { return AppType::cardTitle(); });
    title->setText(returnCardTitle(record_));
    auto* chip = withKey(new AppStatusChip(returnCardStageLabel(stage)), u"return-card-stage"_s);
    chip->setColor(colour);

    print_ = withKey(new AppButton(
                         trText(u"طباعة بوليصة المرتجع"_s, u"Print Return Waybill"_s),
                         [this, print = actions.print] {
                             // The print button is there even without a callback; pressing it then
                             // does nothing.
                             if (print) print(this);
                         },
                         AppButtonVariant::secondary),
                     u"return-print-"_s + id);
    print_->setIcon(materialIcon(u"print"_s, [] { return AppColors::textOn(); }));
    std::vector<LayoutItem> buttons{print_};
    // All three conditions are needed, otherwise inspect_ stays null and users of inspectButton()
    // must check for that. A missing stage is null, which differs from the string, so such a
    // return can still be inspected. The callback is tested here, which is why the handler calls
    // it without a check.
    if (mayManage && actions.inspect && stage != Json("returned_to_merchant")) {
        inspect_ = withKey(new AppButton(
                               trText(u"فحص"_s, u"Inspect"_s), [this, inspect = actions.inspect] { inspect(this); },
                               AppButtonVariant::primary),
                           u"return-inspect-"_s + id);
        buttons.emplace_back(inspect_);
    }
    // The stretch takes the leftover width, so one or two buttons keep their own size at the start
    // of the row.
    buttons.emplace_back(Stretch{});

    // The icon repeats the stage's colour, captured by value, so that it matches the chip for as
    // long as the card lives.
    auto* content =
        Column{Row{new TintedIconView(materialIcon(u"assignment_return"_s, {}), returnStageIconSize, [colour] { return colour; }),
                   Flex{1, title}, chip}
                   .spacing(AppSpace::s8),
               returnSecondaryLine(returnCardCustomerLine(record_), u"return-card-customer"_s),
               returnSecondaryLine(returnCardPeopleLine(record_), u"return-card-people"_s),
               returnSecondaryLine(returnCardDetailsLine(record_), u"return-card-details"_s),
               Row{std::move(buttons)}.spacing(AppSpace::s8),
               returnSecondaryLine(returnCardCreatedAt(record_), u"return-card-created"_s)}
            .spacing(AppSpace::s8)
            .build();
    setChild(content);
}

}  // namespace tarvo
