/*
 * Draws one product as an expandable card: name, merchant and SKU with three stock figures in the
 * header, and one line per stock row underneath. The constructor builds the fixed parts without
 * data, and setLine() fills them, so one card can be bound to different products over time. line_
 * is the state that the badge colours, the toggle callback and drawRows() all read. Stock lines
 * are made when the card opens and dropped when it closes.
 */
#include "features/fulfillment/presentation/screens/admin/admin_product_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/expandable_row.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/fulfillment_texts.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// A fixed width for the three figures together, so they line up from card to card however long the
// names or numbers are.
constexpr int productFiguresWidth = 190;
constexpr qreal productFigureLabelSize = 10;
constexpr qreal productBadgeTint = 0.14;
constexpr int productRowIconSize = 20;

// One figure of the trailing block: the number in bold in its colour over its label.
ThemedText* productFigureNumber(const QString& key, quint32 colour) {
    auto* number = new ThemedText(key, [colour] { return fulfillmentBoldStyle().withColor(colour); });
    number->setHorizontalAlignment(Qt::AlignHCenter);
    return number;
}

QWidget* productQuantityBadge(ThemedText* number, TextSource label) {
    auto* caption = new ThemedText(QString(), [] {
        TextStyle style = AppType::caption().withColor(AppColors::textSubOn());
        style.fontSize = productFigureLabelSize;
        return style;
    });
    bindText(caption, std::move(label));
    caption->setHorizontalAlignment(Qt::AlignHCenter);
    return Column{number, caption}.spacing(AppSpace::s2).build();
}

// The texts are set once and not bound to the language. They change language because
// retranslateUi() goes through setLine(), which draws the open rows again.
QWidget* productStockLine(const QString& icon, const QString& title, const QString& subtitle) {
    const auto subText = [] { return AppColors::textSubOn(); };
    auto* titleText = fulfillmentLine(QString(), [] { return AppType::body(); });
    titleText->setText(title);
    auto* subtitleText = fulfillmentLine(QString(), &fulfillmentSecondaryStyle);
    subtitleText->setText(subtitle);
    return Row{Align{Qt::AlignVCenter, new TintedIconView(materialIcon(icon, subText), productRowIconSize, subText)},
               Flex{1, Column{titleText, subtitleText}.spacing(AppSpace::s2)}}
        .spacing(AppSpace::s12)
        .build();
}

}  // namespace

// Orange for a product with nothing left to allocate, including a negative balance: 0 gives
// orange, 1 gives emerald.
quint32 adminProductTone(const FulfillmentStock& stock) {
    return stock.available < 1 ? AppPalette::orange500 : AppPalette::emerald500;
}

// The name, figures and rows stay empty until setLine() is called.
AdminProductCard::AdminProductCard(std::function<void(const QString&, bool)> onToggled, QWidget* parent)
    : View(parent),
      name_(fulfillmentLine(u"admin-product-name"_s, &fulfillmentBoldStyle)),
      subtitle_(fulfillmentLine(u"admin-product-subtitle"_s, &fulfillmentSecondaryStyle)),
      available_(productFigureNumber(u"admin-product-available"_s, AppPalette::emerald500)),
      reserved_(productFigureNumber(u"admin-product-reserved"_s, AppPalette::orange500)),
      total_(productFigureNumber(u"admin-product-total"_s, AppPalette::blue600)),
      rows_(withKey(new RebuiltRegion, u"admin-product-rows"_s)) {
    auto* figures = Row{Flex{1, productQuantityBadge(available_, bilingual(u"متاح"_s, u"Available"_s))},
                        Flex{1, productQuantityBadge(reserved_, bilingual(u"محجوز"_s, u"Reserved"_s))},
                        Flex{1, productQuantityBadge(total_, bilingual(u"إجمالي"_s, u"Total"_s))}}
                        .spacing(AppSpace::s6)
                        .build();
    figures->setFixedWidth(productFiguresWidth);
    // Both colours are functions over line_, not values taken now, so the badge follows whichever
    // product the card holds when it paints.
    auto* badge = fulfillmentIconBadge(
        u"inventory_2"_s, [this] { return adminProductTone(line_.stock); },
        [this] { return color_space::withOpacity(adminProductTone(line_.stock), productBadgeTint); });
    auto* header = Row{Align{Qt::AlignVCenter, badge}, Flex{1, Column{name_, subtitle_}.spacing(AppSpace::s2)},
                       Align{Qt::AlignVCenter, figures}}
                       .spacing(AppSpace::s12)
                       .build();
    row_ = new ExpandableRow(u"admin-product-row"_s, header, rows_);
    // The id is read from line_ at the moment of the toggle, so a card that has been bound again
    // reports its current product. The callback may be empty, and the card then still opens and
    // closes.
    row_->setOnToggled([this, onToggled = std::move(onToggled)](bool expanded) {
        rows_->setContent(expanded ? drawRows() : nullptr);  // rows are made only while shown
        if (onToggled) onToggled(line_.product.id, expanded);
    });
    auto* frame = new CardFrame;
    Column{row_}.padding(AppSpace::s12).attachTo(frame);
    Column{frame}.attachTo(this);
}

// Binds the card to a product and an open state. line_ has to be set first, because drawRows() and
// the badge's colours read it and not the argument. The argument may be line_ itself, as in
// retranslateUi(); the assignment then changes nothing.
void AdminProductCard::setLine(const AdminProductLine& line, bool expanded) {
    line_ = line;
    setObjectName(u"admin-product-"_s + line.product.id);
    name_->setText(line.product.name);
    subtitle_->setText(merchantProductSubtitle(line.merchantLabel.value_or(fulfillmentMerchantFallback()), line.product.sku));
    available_->setText(QString::number(line.stock.available));
    // "Reserved" is the stock's allocated quantity, and the total below is the quantity on hand.
    reserved_->setText(QString::number(line.stock.allocated));
    total_->setText(QString::number(line.stock.onHand));
    // Replaced on every bind, even if the open state is the same, since the old content may belong
    // to another product or language.
    rows_->setContent(expanded ? drawRows() : nullptr);
    row_->setExpanded(expanded);
    update();  // the badge's colour follows the stock
    // Reads the header as one phrase for assistive technology. A product "Mug" with subtitle S and
    // 7 available gives "Mug · S · available 7" in English. It uses the subtitle and number
    // labels, so they must be filled before this.
    const QString name =
        line.product.name + u" · "_s + subtitle_->text() + trText(u" · متاح "_s, u" · available "_s) + available_->text();
    setAccessibleName(name);
    // The row's header bar gets the same name as the card. It is looked up by object name, and if
    // none is found this step is skipped.
    if (auto* bar = row_->findChild<QWidget*>(u"admin-product-row-header"_s)) bar->setAccessibleName(name);
}

// Binds the same line again to redo the translated texts, keeping the card open or closed as it
// was.
void AdminProductCard::retranslateUi() { setLine(line_, row_->isExpanded()); }

// Makes a new widget on each call, for the caller to place in rows_. A product without stock rows
// gets a single explanatory line, so an opened card is not blank.
QWidget* AdminProductCard::drawRows() const {
    if (line_.rows.isEmpty())
        return productStockLine(u"info"_s,
                                trText(u"لم تستلم أي كمية لهذا المنتج بعد."_s, u"No quantity of this product was received yet."_s),
                                trText(u"سيظهر الرصيد بعد اعتماد طلب التوريد واستلامه."_s,
                                       u"The balance shows once an inbound request is approved and received."_s));
    std::vector<LayoutItem> rows;
    // One line per stock row, in the order of line_.rows. The quantities go in as on hand,
    // allocated, available, which is not the order of the header's figures.
    for (const FulfillmentInventory& row : line_.rows)
        rows.emplace_back(productStockLine(u"layers"_s, binLocationText(row.binLocation),
                                    binStockText(row.quantityOnHand, row.quantityAllocated, row.quantityAvailable)));
    return Column{std::move(rows)}.spacing(AppSpace::s8).build();
}

}  // namespace tarvo
