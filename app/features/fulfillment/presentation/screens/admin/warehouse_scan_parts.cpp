#include "features/fulfillment/presentation/screens/admin/warehouse_scan_parts.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int warehouseScanIconSize = 24;

}  // namespace

QWidget* warehouseScanCard(const QString& key, ThemedText*& code, std::function<void()> clear) {
    auto* title = fulfillmentLine(key + u"-title"_s, &fulfillmentBoldStyle, 1);
    title->setText(u"نتيجة المسح"_s);
    code = fulfillmentLine(key + u"-code"_s, &fulfillmentSecondaryStyle, 2);
    auto* close = withKey(new AppIconButton(materialIcon(u"close"_s, [] { return AppColors::textSubOn(); }),
                                            u"مسح الفلتر"_s, std::move(clear)),
                          key + u"-clear"_s);
    close->setAccessibleName(u"مسح الفلتر"_s);
    const auto blue = [] { return AppPalette::blue600; };
    auto* card = withKey(new CardFrame, key);
    Row{Align{Qt::AlignVCenter, new TintedIconView(materialIcon(u"qr_code_scanner"_s, blue), warehouseScanIconSize, blue)},
        Flex{1, Column{title, code}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, close}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(card);
    return card;
}

QWidget* warehouseNoMatch(const QString& key, const QString& sentence, const QString& showAll,
                          std::function<void()> clear) {
    auto* text = new ThemedText(key + u"-text"_s, [] { return AppType::body(); }, 3);
    text->setText(sentence);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    auto* button = withKey(new AppButton(showAll, std::move(clear), AppButtonVariant::secondary), key + u"-show-all"_s);
    button->setIcon(materialIcon(u"filter_alt_off"_s, [] { return AppColors::textOn(); }));
    auto* view = withKey(new QWidget, key);
    Column{Stretch{}, text, Align{Qt::AlignHCenter, button}, Stretch{}}.spacing(AppSpace::s12).padding(AppSpace::s16).attachTo(view);
    return view;
}

QWidget* warehouseCentredText(const QString& key, ThemedText*& text) {
    text = new ThemedText(key + u"-text"_s, [] { return AppType::body(); }, 4);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    auto* view = withKey(new QWidget, key);
    Column{Stretch{}, text, Stretch{}}.padding(AppSpace::s16).attachTo(view);
    return view;
}

}  // namespace tarvo
