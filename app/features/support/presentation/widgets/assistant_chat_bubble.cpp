/*
 * Builds and paints one chat bubble and sets it at its side of a full-width line. The constructor
 * stacks an optional title chip, the wrapped text and the action buttons, and a pressed button
 * hands its route to the caller's callback. The width follows the line: assistantChatLine()
 * installs the bubble as an event filter on its line, a resize of that line updates the bubble's
 * maximum width, and sizeHint() then works out the height needed at that width. Colours are read
 * from the theme in force at each paint.
 */
#include "features/support/presentation/widgets/assistant_chat_bubble.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/status/app_status_kind.h"
#include "framework/view/layout_builder.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/view.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLayout>
#include <algorithm>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr int bubbleMaxWidth = 440;
constexpr qreal bubbleRadius = 16;

constexpr int bubbleTextLines = 400;  // a whole guide, never cut

TextStyle questionTextStyle() { return AppType::body().withColor(AppPalette::white); }
TextStyle replyTextStyle() { return AppType::body(); }

// One wrapped text per line of the answer: a painted text wraps but keeps no line breaks of its own.
QWidget* bubbleText(const QString& text, bool isUser) {
    std::vector<LayoutItem> lines;
    // Empty parts are kept: "a\n\nb" makes three texts, the middle one a single space, and an
    // empty answer still makes one.
    for (const QString& line : text.split(u'\n')) {
        auto* shown = new ThemedText(u"assistant-bubble-line"_s, isUser ? questionTextStyle : replyTextStyle,
                                     bubbleTextLines);
        shown->setText(line.isEmpty() ? u" "_s : line);
        lines.push_back(shown);
    }
    return withKey(Column{std::move(lines)}.build(), u"assistant-bubble-text"_s);
}

AppStatusChip* titleChip(const QString& title) {
    auto* chip = withKey(new AppStatusChip(title, AppStatusKind::info), u"assistant-reply-title"_s);
    chip->setIcon(materialIcon(u"auto_awesome"_s, [] { return themeInForce().scheme.primary; }));
    chip->setDense(true);
    return chip;
}

}  // namespace

AssistantChatBubble::AssistantChatBubble(const AssistantChatItem& item, std::function<void(const QString&)> onAction,
                                         QWidget* parent)
    : QWidget(parent), isUser_(item.isUser) {
    setObjectName(item.isUser ? u"assistant-question"_s : u"assistant-reply"_s);
    setMaximumWidth(bubbleMaxWidth);
    // Fixed both ways, so a layout takes sizeHint() as the exact size; whatever changes the hint
    // must be followed by updateGeometry().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    std::vector<LayoutItem> parts;
    if (!item.isUser && !item.title.isEmpty()) parts.push_back(Align{Qt::AlignLeading, titleChip(item.title)});
    parts.push_back(bubbleText(item.text, item.isUser));
    if (!item.actions.isEmpty()) {
        std::vector<LayoutItem> chips;
        for (int i = 0; i < item.actions.size(); ++i) {
            // Copied out of the item, which is only a reference here, because the press comes
            // after the constructor has returned.
            const QString route = item.actions[i].route;
            auto* chip = withKey(new AppButton(item.actions[i].label, [onAction, route] { onAction(route); },
                                               AppButtonVariant::secondary),
                                 u"assistant-action-%1"_s.arg(i));
            chip->setCompact(true);
            chip->setIcon(materialIcon(u"open_in_new"_s, [] { return themeInForce().scheme.primary; }));
            chip->setAccessibleName(item.actions[i].label);
            chips.push_back(chip);
        }
        parts.push_back(Wrap{std::move(chips)}.spacing(AppSpace::s8));
    }
    Column{std::move(parts)}.spacing(AppSpace::s8).padding(AppSpace::s12, AppSpace::s10).attachTo(this);
}

// The width the layout would like, cut to the current maximum, then the height at that width,
// since wrapped text grows taller as it narrows. With a maximum of 300 and a layout that wants
// 420, the hint is 300 wide and as tall as the content needs at 300.
QSize AssistantChatBubble::sizeHint() const {
    if (!layout()) return QWidget::sizeHint();
    const int width = std::min(maximumWidth(), layout()->sizeHint().width());
    return {width, layout()->totalHeightForWidth(width)};
}

bool AssistantChatBubble::eventFilter(QObject* watched, QEvent* event) {
    // The line it stands on: a narrower line narrows the bubble, which then wraps taller.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const int room = std::min(bubbleMaxWidth, parentWidget()->width());
        // Acts on a real change only, so a resize that leaves the room as it was asks for no new
        // layout pass.
        if (room != maximumWidth()) {
            setMaximumWidth(room);
            updateGeometry();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AssistantChatBubble::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side: the border is 1 wide and centred on its path, so its outer
    // half would otherwise be clipped at the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, bubbleRadius, bubbleRadius);
    if (isUser_) {
        painter.fillPath(shape, QColor::fromRgba(themeInForce().scheme.primary));
        return;
    }
    const bool dark = themeInForce().isDark();
    painter.fillPath(shape, QColor::fromRgba(dark ? AppPalette::night750 : AppPalette::slate50));
    painter.strokePath(shape, QPen(QColor::fromRgba(AppColors::borderColor()), 1));
}

QWidget* assistantChatLine(const AssistantChatItem& item, std::function<void(const QString&)> onAction) {
    auto* bubble = new AssistantChatBubble(item, std::move(onAction));
    // The question at the end of the line (left in Arabic), the reply at its start. A stretch rather
    // than an alignment, so the line asks the bubble's height at the width it really gets.
    QWidget* line = item.isUser ? Row{Stretch{}, bubble}.build() : Row{bubble, Stretch{}}.build();
    // The bubble's filter reacts only to its own parent, so it must be installed on the very
    // widget that holds the bubble.
    line->installEventFilter(bubble);
    return line;
}

}  // namespace tarvo
