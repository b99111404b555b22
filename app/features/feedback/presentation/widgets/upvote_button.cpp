/*
 * Paints and handles a vote box whose count, voted state and busy state are fixed at construction,
 * so a new state needs a new button. A click reaches the caller's callback only when no vote is
 * under way. Painting derives its colours from the voted state, then stacks arrow or spinner,
 * count and caption as one vertically centred block.
 */
#include "features/feedback/presentation/widgets/upvote_button.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon.h"
#include "core/widgets/placeholders/spinner_clock.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>

namespace tarvo {

namespace {
constexpr int arrowSide = 20;
constexpr int boxHeight = 74;
}  // namespace

UpvoteButton::UpvoteButton(int votes, bool voted, bool busy, std::function<void()> onTap, QWidget* parent)
    : QAbstractButton(parent), votes_(votes), voted_(voted), busy_(busy) {
    setObjectName(u"upvote_button"_s);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Disabling blocks mouse and keyboard clicks while a vote is under way; the click handler
    // tests busy_ as well, so a second vote is not sent even if the button is enabled from
    // outside.
    setEnabled(!busy);
    setAccessibleName(caption() + u" "_s + QString::number(votes_));
    // The clock exists only for a busy button, and paintEvent takes a non-null clock_ as the sign
    // to draw the spinner in place of the arrow.
    if (busy) {
        clock_ = new SpinnerClock(this);
        clock_->setRunning(true);
    }
    connect(this, &QAbstractButton::clicked, this, [this, onTap = std::move(onTap)] {
        if (!busy_ && onTap) onTap();
    });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The text is looked up at each call, so painting picks up the language in force without a stored
// string.
QString UpvoteButton::caption() const { return voted_ ? trText(u"مؤيد"_s, u"Voted"_s) : trText(u"صوت"_s, u"Vote"_s); }

QSize UpvoteButton::sizeHint() const { return {boxWidth, boxHeight}; }

void UpvoteButton::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // Unlike the painted caption, the accessible name is a stored string and would stay in the old
    // language unless rebuilt here.
    if (event->type() == QEvent::LanguageChange) setAccessibleName(caption() + u" "_s + QString::number(votes_));
}

void UpvoteButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const quint32 accent = FeedbackChip::accentBlue;
    const quint32 fill = voted_ ? accent : color_space::withOpacity(AppColors::textOn(), 0.04);
    const quint32 border = voted_ ? accent : AppColors::borderColor();
    const quint32 content = voted_ ? AppPalette::white : AppColors::textOn();
    const quint32 arrow = voted_ ? AppPalette::white : accent;
    painter.setPen(QPen(QColor::fromRgba(border), 1));
    painter.setBrush(QColor::fromRgba(fill));
    // The half-pixel inset keeps the 1-wide pen, centred on its path, inside the widget instead of
    // clipping its outer half.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rMedium, AppRadius::rMedium);
    if (hasFocus() || underMouse()) {
        painter.setPen(Qt::NoPen);
        // The tint uses the content colour, so it lightens the filled voted box with white and
        // shades the unvoted one with the text colour.
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(content, 0.08)));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), AppRadius::rMedium, AppRadius::rMedium);
    }

    const QFont number = TarvoFonts::ui({.fontSize = 16, .fontWeight = 800}).toFont(font());
    const QFont small = TarvoFonts::ui({.fontSize = 10.5, .fontWeight = 600}).toFont(font());
    const qreal numberHeight = QFontMetricsF(number).height();
    const qreal smallHeight = QFontMetricsF(small).height();
    // The heights come from font metrics, so the block stays centred whatever font is resolved.
    // With text heights of 20 and 14 the total is 54, and in a box 74 high the arrow starts at 10,
    // the count at 30 and the caption at 50.
    const qreal total = arrowSide + numberHeight + smallHeight;
    qreal y = (height() - total) / 2;
    const QRectF arrowBox((width() - arrowSide) / 2.0, y, arrowSide, arrowSide);
    // The spinner is inset by 2 on each side, 16 across within the 20 arrow box, so swapping it
    // for the arrow does not move the texts below.
    if (clock_)
        clock_->paint(painter, arrowBox.adjusted(2, 2, -2, -2), 2, arrow);
    else
        paintTintedIcon(painter, materialIcon(u"arrow_upward"_s, [arrow] { return arrow; }), arrowBox, arrowSide, arrow);
    y += arrowSide;
    painter.setPen(QColor::fromRgba(content));
    painter.setFont(number);
    painter.drawText(QRectF(0, y, width(), numberHeight), Qt::AlignCenter, QString::number(votes_));
    y += numberHeight;
    painter.setFont(small);
    painter.drawText(QRectF(0, y, width(), smallHeight), Qt::AlignCenter, caption());
}

}  // namespace tarvo
