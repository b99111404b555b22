/*
 * Draws one order as an outlined card whose chip, item icons, button and colours all follow from
 * one distinction: packed or not. The constructor builds the fixed widgets once; setOrder stores
 * the order and the product names and rewrites the contents, so a card can be bound again to
 * another order. The coloured boxes keep no colour of their own but ask tone(), which reads the
 * stored order. A language change runs through setOrder again with the stored values.
 */
#include "features/fulfillment/presentation/screens/admin/picking_order_card.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal pickingTitleSize = 18;
constexpr qreal pickingRadius = 12;
constexpr qreal pickingOutlineWidth = 2;
constexpr int pickingNextStepHeight = 50;
constexpr int pickingCheckIconSize = 20;
constexpr qreal pickingDisabledTint = 0.16;

constexpr qreal pickingStepRadius = 14;

// White on the step's own colour.
TextStyle pickingStepStyle() {
    TextStyle style = AppType::caption().withColor(AppPalette::white);
    style.fontWeight = 700;
    return style;
}

TextStyle pickingTitleStyle() {
    TextStyle style = fulfillmentBoldStyle();
    style.fontSize = pickingTitleSize;
    return style;
}

}  // namespace

// The outline is two boxes rather than a stroke: frame_ is filled with the tone, and the
// card-surface box sits inside it behind a padding of 2, which leaves a ring of colour. The frame
// and the chip capture this and read order_ through tone(), so until the first setOrder they
// reflect a default order.
PickingOrderCard::PickingOrderCard(QWidget* parent)
    : View(parent),
      frame_(new FilledBox([this] { return FilledBox::Look{.fill = tone(), .radius = pickingRadius}; })),
      title_(fulfillmentLine(u"picking-order-title"_s, &pickingTitleStyle, 2)),
      step_(withKey(new ThemedText(QString(), [] { return pickingStepStyle(); }), u"picking-order-step"_s)),
      line_(fulfillmentLine(u"picking-order-line"_s, &fulfillmentSecondaryStyle)),
      items_(withKey(new RebuiltRegion, u"picking-order-items"_s)),
      next_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"picking-order-next"_s)) {
    next_->setExpand(true);
    next_->setMinimumHeight(pickingNextStepHeight);
    applyNextLook();
    // The inner radius is 12 - 2 = 10, so the inner corners run parallel to the outer ones and the
    // ring keeps an even width around the bends.
    auto* inner = new FilledBox([] {
        return FilledBox::Look{.fill = AppColors::cardSurface(), .radius = pickingRadius - pickingOutlineWidth};
    });
    auto* stepChip = new FilledBox([this] { return FilledBox::Look{.fill = tone(), .radius = pickingStepRadius}; });
    Column{step_}.padding(QMargins(AppSpace::s10, AppSpace::s4, AppSpace::s10, AppSpace::s4)).attachTo(stepChip);
    Column{Row{Flex{1, title_}, Align{Qt::AlignVCenter, stepChip}}.spacing(AppSpace::s8), line_, new ThemeDivider, items_,
           Space{AppSpace::s8}, next_}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s16)
        .attachTo(inner);
    Column{inner}.padding(int(pickingOutlineWidth)).attachTo(frame_);
    Column{frame_}.attachTo(this);
}

// Colours the button for the step it leads to, not the current one: violet while the order is
// being picked, as packed cards are violet, and emerald once it is packed. The look holds the
// colour by value and would go stale when the status changes, which is why setOrder calls this on
// every binding.
void PickingOrderCard::applyNextLook() {
    const quint32 colour = order_.status == FulfillmentOrderStatus::packed ? AppPalette::emerald500 : AppPalette::violet500;
    next_->setLook([colour] {
        // Always disabled: drawn in the next step's colour, faintly.
        ButtonLook look = appButtonLook(AppButtonVariant::primary, false);
        look.disabledBackground = color_space::withOpacity(colour, pickingDisabledTint);
        look.disabledForeground = colour;
        look.minHeight = pickingNextStepHeight;
        return look;
    });
}

// Every status other than packed takes the picking blue. A further step would need its own branch
// here and in applyNextLook, setOrder and drawItems, which all make the same test.
quint32 PickingOrderCard::tone() const {
    return order_.status == FulfillmentOrderStatus::packed ? AppPalette::violet500 : AppPalette::blue600;
}

// Hands the card's own members back as arguments, so the two assignments at the start of setOrder
// become self-assignments and the rest redraws the texts.
void PickingOrderCard::retranslateUi() { setOrder(order_, productNames_); }

// order_ has to be replaced before the rest, because drawItems, applyNextLook and tone() read the
// member and not the argument.
void PickingOrderCard::setOrder(const FulfillmentOrder& order, const QHash<QString, QString>& productNames) {
    order_ = order;
    productNames_ = productNames;
    setObjectName(u"picking-order-"_s + order.id);
    const bool packed = order.status == FulfillmentOrderStatus::packed;
    title_->setText(pickingOrderTitle(order.customerName));
    step_->setText(packed ? trText(u"تغليف (Pack)"_s, u"Pack"_s) : trText(u"تجميع (Pick)"_s, u"Pick"_s));
    // An order without an item list counts as 0 lines, in step with drawItems, which then draws
    // none.
    line_->setText(pickingOrderLineText(order.city, order.items ? order.items->size() : 0));
    items_->setContent(drawItems(productNames));
    next_->setText(packed ? trText(u"طباعة بوليصة وشحن (Ship)"_s, u"Print the waybill and ship"_s)
                          : trText(u"تم التجميع (Mark as Packed)"_s, u"Mark as packed"_s));
    next_->setIcon(materialIcon(packed ? u"local_shipping"_s : u"inventory"_s, [packed] {
        return packed ? AppPalette::emerald500 : AppPalette::violet500;
    }));
    applyNextLook();
    // The outline gets its colour through a callback and is not told that order_ changed, so it
    // needs this repaint to take the new tone.
    frame_->update();
    // Read back from the two labels, so this must stay after their setText calls.
    setAccessibleName(title_->text() + u" · "_s + step_->text());
}

// Builds a fresh column from order_. The item keys count from 0 in list order, so they name a
// place in the card, not a product. An absent or empty list gives nullptr instead of an empty
// column, which leaves the region without content.
QWidget* PickingOrderCard::drawItems(const QHash<QString, QString>& productNames) const {
    const bool packed = order_.status == FulfillmentOrderStatus::packed;
    const auto grey = [] { return AppColors::textSubOn(); };
    std::vector<LayoutItem> lines;
    int index = 0;
    for (const FulfillmentOrderItem& item : order_.items.value_or(QList<FulfillmentOrderItem>())) {
        auto* text = fulfillmentLine(u"picking-item-%1"_s.arg(index++), [] { return AppType::body(); });
        // A product id missing from the map still gets its line, with the missing-product text as
        // its name, so the quantity is not lost from view.
        text->setText(pickingItemText(productNames.value(item.productId, fulfillmentMissingProductText()), item.quantity));
        lines.emplace_back(Row{Align{Qt::AlignVCenter,
                                     new TintedIconView(materialIcon(packed ? u"check_box"_s : u"check_box_outline_blank"_s, grey),
                                                        pickingCheckIconSize, grey)},
                               Flex{1, text}}
                               .spacing(AppSpace::s8));
    }
    if (lines.empty()) return nullptr;
    return Column{std::move(lines)}.spacing(AppSpace::s6).build();
}

}  // namespace tarvo
