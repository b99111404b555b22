/*
 * Stacks a coloured dot, a figure and its label in a card frame. Everything is built once in the
 * constructor; the accent is kept only so that accent() can report it.
 */
#include "core/widgets/status/app_stat_card.h"

#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/status/colour_dot.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr qreal cardRadius = 14;
// Off the spacing scale, as the figure cards are drawn.
constexpr int cardPadding = 18;
constexpr int statDotDiameter = 10;
constexpr int labelLines = 2;
}  // namespace

AppStatCard::AppStatCard(const QString& label, const QString& value, quint32 accent, QWidget* parent)
    : CardFrame(parent), accent_(accent) {
    setObjectName(u"app_stat_card"_s);
    setRadius(cardRadius);
    // Mouse events go to whatever lies beneath, so a parent holding the card gets the clicks made
    // on it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* valueText = new ThemedText(u"app_stat_card_value"_s, [] { return AppType::metric(); }, 1);
    valueText->setText(value);
    auto* labelText = new ThemedText(
        u"app_stat_card_label"_s,
        [] {
            // Starts from the theme's secondary style and overrides only weight and size; as a
            // function, it can be evaluated again.
            TextStyle s = AppType::secondary();
            s.fontWeight = 700;
            s.fontSize = 13;
            return s;
        },
        labelLines);
    labelText->setText(label);
    // The padding comes on top of frameInset, so the content keeps 18 pixels clear of the frame's
    // own inset.
    Column{colourDot(accent, statDotDiameter, u"app_stat_card_dot"_s), valueText, labelText}
        .padding(frameInset + QMargins(cardPadding, cardPadding, cardPadding, cardPadding))
        .spacing(AppSpace::s8)
        .attachTo(this);
}

}  // namespace tarvo
