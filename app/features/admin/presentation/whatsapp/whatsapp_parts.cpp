/*
 * Builds the texts, boxes, icons, spinner and chips that the WhatsApp widgets are put together
 * from. Most blocks take their colours as functions and not as values, so the colours can be read
 * again when the theme changes. Texts go through one builder that attaches the source of the
 * wording, and the title and the error banner are made on top of it. The widgets are returned
 * without a parent, so the caller has to place them in a layout or parent.
 */
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

// Opacities from 0 to 1: 0.08 is about 20 of 255 and 0.25 about 64, which keeps a fill faint and
// its edge clearer. Green has no border value because the highlighted box uses the full green
// there.
constexpr qreal errorFill = 0.08;
constexpr qreal errorBorder = 0.25;
constexpr qreal greenFill = 0.06;
constexpr qreal primaryFill = 0.08;
constexpr qreal primaryBorder = 0.25;

}  // namespace

// An empty `text` is allowed: nothing is bound then, and the caller has to set the wording itself.
ThemedText* whatsAppText(const QString& key, std::function<TextStyle()> style, TextSource text, int lines) {
    auto* shown = new ThemedText(key, std::move(style), lines);
    if (text) bindText(shown, &ThemedText::setText, std::move(text));
    return shown;
}

ThemedText* whatsAppTitle(const QString& key, TextSource text) {
    return whatsAppText(
        key,
        [] {
            // Worked out inside the function, so the text colour is looked up afresh each time the
            // style is read.
            TextStyle style = AppType::cardTitle().withColor(AppColors::textOn());
            style.fontWeight = 700;
            return style;
        },
        std::move(text), 2);
}

// `message` is used twice, for the visible text and for the accessible name. It is therefore
// copied first and moved only at the last use; moving it earlier would leave the second use
// without a source.
QWidget* whatsAppErrorBanner(const QString& key, TextSource message) {
    const auto error = [] { return themeInForce().scheme.error; };
    auto* banner = withKey(new FilledBox([error] {
                               return FilledBox::Look{.fill = color_space::withOpacity(error(), errorFill),
                                                      .border = color_space::withOpacity(error(), errorBorder),
                                                      .radius = AppRadius::rMedium};
                           }),
                           key);
    auto* text = whatsAppText(key + u"-text"_s, [error] { return AppType::body().withColor(error()); }, message, 6);
    // The icon is held at the top so that it stays beside the first line when the message wraps,
    // up to six lines.
    Row{Align{Qt::AlignTop, whatsAppIcon(u"error"_s, 20, error)}, Flex{1, text}}
        .spacing(AppSpace::s10)
        .padding(AppSpace::s12)
        .attachTo(banner);
    bindText(banner, &QWidget::setAccessibleName, std::move(message));
    return banner;
}

// `highlighted` is kept for as long as the box lives, so whatever it captures has to live that
// long too.
QWidget* whatsAppBorderedBox(const QString& key, QWidget* content, std::function<bool()> highlighted) {
    auto* box = withKey(new FilledBox([highlighted = std::move(highlighted)] {
                            // The first test covers a box made without `highlighted`; calling an
                            // empty std::function would throw.
                            if (!highlighted || !highlighted())
                                return FilledBox::Look{.fill = AppColors::cardSurface(),
                                                       .border = AppColors::borderColor(),
                                                       .radius = AppRadius::rMedium};
                            return FilledBox::Look{
                                .fill = color_space::withOpacity(AppPalette::whatsAppGreen, greenFill),
                                .border = AppPalette::whatsAppGreen,
                                .radius = AppRadius::rMedium};
                        }),
                        key);
    Column{content}.padding(AppSpace::s12).attachTo(box);
    return box;
}

// The primary colour is fetched inside the function, so fill and border come from the same theme
// at each reading.
QWidget* whatsAppPrimaryBox(const QString& key, QWidget* content) {
    auto* box = withKey(new FilledBox([] {
                            const quint32 primary = themeInForce().scheme.primary;
                            return FilledBox::Look{.fill = color_space::withOpacity(primary, primaryFill),
                                                   .border = color_space::withOpacity(primary, primaryBorder),
                                                   .radius = AppRadius::rMedium};
                        }),
                        key);
    Column{content}.padding(AppSpace::s12).attachTo(box);
    return box;
}

// The default is put in before use because both the icon and the view that tints it take the
// colour function.
QWidget* whatsAppIcon(const QString& name, int size, std::function<quint32()> colour) {
    if (!colour) colour = [] { return AppColors::textSubOn(); };
    return new TintedIconView(materialIcon(name, colour), size, colour);
}

// A colour of 0 stands for "none given" and picks the primary colour, so 0 itself cannot be asked
// for. Unlike the boxes, the primary colour is read once, when the spinner is made.
QWidget* whatsAppSpinner(int diameter, quint32 colour) {
    return new ProgressSpinner(diameter, 2, colour ? colour : themeInForce().scheme.primary);
}

// `chosen` sets both the filled look and the checked state, and it does so once, at creation. To
// show a different choice later, both have to change together or the chip has to be made again.
AppButton* whatsAppChoiceChip(const QString& key, TextSource label, bool chosen, std::function<void()> onPressed) {
    auto* chip = withKey(new AppButton(QString(), std::move(onPressed),
                                       chosen ? AppButtonVariant::primary : AppButtonVariant::secondary),
                         key);
    chip->setCompact(true);
    chip->setCheckable(true);
    chip->setChecked(chosen);
    bindText(chip, std::move(label));
    return chip;
}

}  // namespace tarvo
