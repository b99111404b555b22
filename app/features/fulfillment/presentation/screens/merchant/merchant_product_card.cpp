/*
 * Shows one product line of the merchant's list in a framed row: a tinted badge, four texts and a
 * chevron. The constructor builds the widgets once, without data. setLine stores a line and
 * showLine copies it into the texts, while retranslateUi replays the stored line, so a language
 * change needs no new data. Colours and text styles are passed as callbacks instead of fixed
 * values.
 */
#include "features/fulfillment/presentation/screens/merchant/merchant_product_card.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QGuiApplication>

namespace tarvo {

namespace {

constexpr qreal merchantReservedTextSize = 12;
constexpr qreal merchantBadgeTint = 0.12;
constexpr int merchantChevronSize = 20;

}  // namespace

MerchantProductCard::MerchantProductCard(QWidget* parent)
    : View(parent),
      name_(fulfillmentLine(u"merchant-product-name"_s, &fulfillmentBoldStyle)),
      sku_(fulfillmentLine(u"merchant-product-sku"_s, &fulfillmentSecondaryStyle)),
      available_(fulfillmentLine(u"merchant-product-available"_s, [this] {
          // Reads line_ when the style is asked for, so the colour follows the latest setLine: 0
          // available gives red, 1 gives emerald.
          TextStyle style = fulfillmentBoldStyle();
          return style.withColor(line_.stock.available < 1 ? AppPalette::red500 : AppPalette::emerald500);
      })),
      reserved_(fulfillmentLine(u"merchant-product-reserved"_s, [] {
          TextStyle style = AppType::secondary().withColor(AppPalette::amber500);
          style.fontSize = merchantReservedTextSize;
          return style;
      })) {
    auto* frame = new CardFrame;
    const auto brand = [] { return AppPalette::blue600; };
    chevron_ = new TintedIconView(QIcon(), merchantChevronSize, [] { return AppColors::textSubOn(); });
    // The text column alone has a flex factor, so it takes the width left between badge and
    // chevron.
    Row{Align{Qt::AlignVCenter, fulfillmentIconBadge(u"inventory_2"_s, brand,
                                                     [] { return color_space::withOpacity(AppPalette::blue600, merchantBadgeTint); })},
        Flex{1, Column{name_, sku_, available_, reserved_}.spacing(AppSpace::s4)}, Align{Qt::AlignVCenter, chevron_}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(frame);
    Column{frame}.attachTo(this);
    // Has to come last, since it dereferences the chevron and all four texts. It fills them from a
    // default-constructed line until setLine is called.
    retranslateUi();
}

void MerchantProductCard::retranslateUi() {
    // The chevron points to the card's end in either direction.
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    chevron_->setIcon(materialIcon(rightToLeft ? u"chevron_left"_s : u"chevron_right"_s, [] { return AppColors::textSubOn(); }));
    showLine();
}

void MerchantProductCard::setLine(const MerchantProductLine& line) {
    // Stored before showLine runs, because both showLine and the colour callback of available_
    // read the member.
    line_ = line;
    showLine();
}

void MerchantProductCard::showLine() {
    const MerchantProductLine& line = line_;
    // The object name carries the product id, so it changes whenever a re-used card is bound to
    // another product.
    setObjectName(u"merchant-product-"_s + line.product.id);
    name_->setText(line.product.name);
    sku_->setText(u"SKU: "_s + line.product.sku);
    available_->setText(availableForSaleText(line.stock.available));
    // The colour depends on line_, which the text widget does not hold, so a repaint is requested
    // explicitly.
    available_->update();
    // With 10 on hand and 7 available the reserved text shows; with 10 and 10 it is emptied and
    // collapsed.
    const bool held = line.stock.available < line.stock.onHand;
    reserved_->setText(held ? reservedForOrdersText(line.stock.held()) : QString());
    collapseWhenEmpty(reserved_, !held);
    // Takes the text back from available_, so it must follow the setText above.
    setAccessibleName(line.product.name + u" · "_s + available_->text());
}

}  // namespace tarvo
