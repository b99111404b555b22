/*
 * Composes a tinted box from an icon, a text and an optional extra widget, with fill, border and
 * icon all derived from the one accent colour.
 */
#include "features/feedback/presentation/widgets/feedback_note.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

QWidget* feedbackNote(const QString& key, const QString& icon, const QString& text, quint32 accent, qreal fillOpacity,
                      qreal borderOpacity, int lines, QWidget* below) {
    auto* box = new FilledBox([accent, fillOpacity, borderOpacity] {
        return FilledBox::Look{.fill = color_space::withOpacity(accent, fillOpacity),
                               .border = borderOpacity > 0 ? color_space::withOpacity(accent, borderOpacity) : 0,
                               .radius = AppRadius::rSmall};
    });
    box->setObjectName(key);
    auto* words = new ThemedText(key + u"_text"_s, [] { return AppType::secondary().withColor(AppColors::textOn()); }, lines);
    words->setText(text);
    std::vector<LayoutItem> column{words};
    // The extra widget joins the text's column, so it lines up under the words and not under the
    // icon. A null one is left out, and the column then holds the text alone.
    if (below) column.emplace_back(below);
    // Top alignment keeps the icon beside the first line when the text wraps. The flex gives the
    // text column the width that remains after the icon.
    Row{Align{Qt::AlignTop, new TintedIconView(materialIcon(icon, [accent] { return accent; }), 18, [accent] { return accent; })},
        Flex{1, Column{std::move(column)}.spacing(AppSpace::s8)}}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s10)
        .attachTo(box);
    return box;
}

}  // namespace tarvo
