/*
 * Builds a notice card once, in its constructor, from a set of parts. Title and body form a text
 * column, to which the bullets and then the button are appended, and the column is placed beside
 * the icon bubble inside a card frame.
 */
#include "features/public_site/presentation/widgets/tracking_notice_card.h"

#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/widgets/tracking_icon_bubble.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtGui/QPainter>
#include <QtWidgets/QVBoxLayout>

namespace tarvo {

namespace {

constexpr int noticeBubbleSize = 44;
constexpr int noticeDotSize = 6;

// Builds one bullet row: a painted dot in the card's colour and a text that takes the remaining
// width.
QWidget* noticeBullet(const TextSource& text, quint32 colour) {
    auto* dot = new PaintedArea(
        [colour](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(colour));
            p.drawEllipse(box);
        },
        QSize(noticeDotSize, noticeDotSize));
    auto* line = bindText(new ThemedText(
                              QString(), [] { return AppType::secondary(); }, 3),
                          &ThemedText::setText, text);
    // Top alignment and the space above the dot keep it by the first line when the text wraps, not
    // at the middle of the block.
    return Row{Align{Qt::AlignTop, Column{Space{AppSpace::s8}, dot}}, Flex{1, line}}.spacing(AppSpace::s8).build();
}

}  // namespace

// The key names the card and, with a suffix, its parts: "x" gives "x-title", "x-body" and
// "x-action".
TrackingNoticeCard::TrackingNoticeCard(const QString& key, Parts parts, QWidget* parent) : View(parent) {
    setObjectName(key);
    auto* title = bindText(new ThemedText(
                               key + u"-title"_s, [] { return AppType::cardTitle(); }, 2),
                           &ThemedText::setText, parts.title);
    auto* body = bindText(new ThemedText(
                              key + u"-body"_s, [] { return AppType::body(); }, 4),
                          &ThemedText::setText, parts.body);
    auto* text = Column{title, body}.spacing(AppSpace::s6).build();
    for (const TextSource& bullet : parts.bullets)
        static_cast<QVBoxLayout*>(text->layout())->addWidget(noticeBullet(bullet, parts.colour));
    if (parts.action) {
        auto* button =
            withKey(new AppButton(QString(), parts.action->onPressed, AppButtonVariant::secondary), key + u"-action"_s);
        bindText(button, parts.action->label);
        // The leading alignment keeps the button from stretching across the column and puts it at
        // the right edge in right-to-left layouts.
        static_cast<QVBoxLayout*>(text->layout())->addWidget(button, 0, Qt::AlignLeading);
    }
    auto* card = new CardFrame;
    Row{Align{Qt::AlignTop, new TrackingIconBubble(parts.glyph, parts.colour, noticeBubbleSize)}, Flex{1, text}}
        .spacing(AppSpace::s16)
        .padding(AppSpace::s20)
        .attachTo(card);
    Column{card}.attachTo(this);
}

}  // namespace tarvo
