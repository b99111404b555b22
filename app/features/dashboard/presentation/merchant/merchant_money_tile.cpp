/*
 * Shows one figure with its label and note in a faintly tinted, bordered frame. The constructor
 * does all the work: it picks the colours, binds the three texts and arranges them for the compact
 * or the full form, which stays fixed afterwards.
 */
#include "features/dashboard/presentation/merchant/merchant_money_tile.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// Without a weight the base style's own is kept; here just the value passes one, 800, to stand out
// from label and note.
std::function<TextStyle()> onCard(TextStyle (*base)(), quint32 colour, std::optional<int> weight = std::nullopt) {
    return [base, colour, weight] {
        TextStyle style = base().withColor(colour);
        if (weight) style.fontWeight = *weight;
        return style;
    };
}

}  // namespace

MerchantMoneyTile::MerchantMoneyTile(Parts parts, bool compact, QWidget* parent) : View(parent), compact_(compact) {
    const quint32 valueColour = parts.highlight ? AppPalette::orange300 : AppPalette::white;
    const quint32 muted = color_space::withOpacity(AppPalette::white, 0.72);
    auto* label = bindText(new ThemedText(u"money-tile-label"_s, onCard(&AppType::label, muted)), std::move(parts.label));
    auto* value = bindText(new ThemedText(u"money-tile-value"_s, onCard(&AppType::cardTitle, valueColour, 800)),
                           std::move(parts.value));
    auto* note = bindText(new ThemedText(u"money-tile-note"_s, onCard(&AppType::caption, muted)), std::move(parts.note));
    // Copied out so that the frame's function holds a plain bool and not the parts, whose texts
    // have been moved away by now.
    const bool highlight = parts.highlight;
    auto* frame = new FilledBox([highlight] {
        return FilledBox::Look{.fill = color_space::withOpacity(AppPalette::white, 0.08),
                               .border = highlight ? AppPalette::orange300 : color_space::withOpacity(AppPalette::white, 0.14),
                               .radius = AppRadius::rMedium};
    });
    // In the compact form the label and note take the free width and the value keeps to the
    // trailing edge, so the amounts of stacked tiles line up there.
    if (compact_) {
        value->setHorizontalAlignment(Qt::AlignTrailing);
        Row{Flex{1, Column{label, note}.spacing(AppSpace::s2)}, value}.spacing(AppSpace::s8).padding(AppSpace::s12).attachTo(
            frame);
    } else {
        Column{label, value, note}.spacing(AppSpace::s4).padding(AppSpace::s12).attachTo(frame);
    }
    Column{frame}.attachTo(this);
}

}  // namespace tarvo
