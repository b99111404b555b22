/*
 * Builds a square box of fixed size, rounded into a circle, with one short text in its middle.
 * Fill and ink are kept as functions inside the box and the label, so no colour is stored here.
 */
#include "features/operations/presentation/shared/round_badge.h"

#include "core/theme/app_type.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

QWidget* roundBadge(const QString& key, const QString& text, std::function<quint32()> fill,
                    std::function<quint32()> ink, int diameter) {
    auto* badge = withKey(new FilledBox([fill = std::move(fill), diameter] {
                              // Half the side makes the square a circle: a diameter of 36 gives a
                              // radius of 18.
                              return FilledBox::Look{.fill = fill(), .radius = diameter / 2.0};
                          }),
                          key);
    badge->setFixedSize(diameter, diameter);
    auto* label = new ThemedText(key + u"-text"_s, [ink = std::move(ink)] {
        TextStyle style = AppType::label();
        style.fontWeight = 700;
        style.color = ink();
        return style;
    });
    label->setText(text);
    label->setHorizontalAlignment(Qt::AlignHCenter);
    // The label centres its text only horizontally; the two equal stretches centre it vertically.
    Column{Stretch{}, label, Stretch{}}.attachTo(badge);
    return badge;
}

}  // namespace tarvo
