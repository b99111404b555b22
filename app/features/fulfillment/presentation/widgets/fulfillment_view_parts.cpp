/*
 * Builds the shared pieces of the fulfillment screens: page headers, header buttons, icon badges,
 * card texts and their styles. Callers supply texts as sources and colours or styles as callbacks,
 * which are handed on to the widgets. The functions keep no state, and those that build widgets
 * return them without a parent, so the caller has to place them in a layout.
 */
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int fulfillmentHeaderIconSize = 22;

}  // namespace

QString fulfillmentReadOnlyNotice() {
    return trText(u"عرض السجلات بس. الإضافة والتجهيز مش متاحين في النسخة دي"_s,
                  u"Read-only view — creating and packing orders are disabled in MVP"_s);
}

AppPageHeader* fulfillmentHeader(const QString& key, TextSource title, TextSource subtitle, const QString& icon,
                                 QWidget* action) {
    // The header gets its key first, then its texts are bound through its setters. Both sources
    // are moved, so they are spent afterwards.
    auto* header = withKey(new AppPageHeader, key);
    bindText(header, &AppPageHeader::setTitle, std::move(title));
    bindText(header, &AppPageHeader::setSubtitle, std::move(subtitle));
    header->setIcon(materialIcon(icon, [] { return AppColors::textSubOn(); }));
    header->setActions({action});
    return header;
}

AppIconButton* fulfillmentIconButton(const QString& key, const QString& icon, TextSource toolTip,
                                     std::function<void()> onPressed) {
    // The button's own text is left empty; the tooltip bound below supplies the wording.
    auto* button = withKey(new AppIconButton(materialIcon(icon, [] { return AppColors::textSubOn(); }), QString(),
                                             std::move(onPressed), fulfillmentHeaderIconSize),
                           key);
    return bindToolTip(button, std::move(toolTip));
}

QWidget* fulfillmentIconBadge(const QString& icon, std::function<quint32()> ink, std::function<quint32()> fill,
                              int diameter) {
    // Captures by value because the callback outlives this call. A radius of half the diameter
    // turns the square into a circle: 40 gives a radius of 20.
    auto* badge = new FilledBox([fill, diameter] { return FilledBox::Look{.fill = fill(), .radius = diameter / 2.0}; });
    badge->setFixedSize(diameter, diameter);
    // The icon takes half the diameter by integer division, so 40 gives 20 and 41 also gives 20.
    Center{new TintedIconView(materialIcon(icon, ink), diameter / 2, ink)}.attachTo(badge);
    return badge;
}

ThemedText* fulfillmentLine(const QString& key, std::function<TextStyle()> style, int lines) {
    return new ThemedText(key, std::move(style), lines);
}

// A function rather than a constant, so each call starts from the current body style and changes
// only its weight.
TextStyle fulfillmentBoldStyle() {
    TextStyle style = AppType::body();
    style.fontWeight = 700;
    return style;
}

TextStyle fulfillmentSecondaryStyle() { return AppType::secondary().withColor(AppColors::textSubOn()); }

}  // namespace tarvo
