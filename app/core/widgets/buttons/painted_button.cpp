/*
 * Sizes and paints a button from a ButtonLook that is fetched through a stored function, so the
 * same function can be asked again when the palette changes. Measuring and painting share the same
 * helpers: the side padding and the lead are taken off the width, and the label is wrapped or
 * shrunk into what remains. The enabled state is derived from the callback and the loading flag
 * through refreshEnabled(), which has to run after either changes. The last laid-out width feeds
 * back into the size hint, because the height depends on how the label wraps.
 */
#include "core/widgets/buttons/painted_button.h"

#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/placeholders/spinner_clock.h"
#include "core/widgets/text/text_lines.h"
#include "core/widgets/icons/tinted_icon.h"

#include <QtCore/QEvent>
#include <QtGui/QResizeEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr int leadGap = AppSpace::s8;
constexpr int buttonVerticalPadding = AppSpace::s4;
constexpr int maxLabelLines = 2;

}  // namespace

PaintedButton::PaintedButton(QWidget* parent) : QAbstractButton(parent), clock_(new SpinnerClock(this)) {
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_Hover);
    // The callback is looked up at each click, so setOnPressed() can replace it without connecting
    // again.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (onPressed_ && !loading_) onPressed_();
    });
    // No callback is set yet, so the button starts out disabled.
    refreshEnabled();
}

void PaintedButton::setLook(std::function<ButtonLook()> lookOfTheme) {
    lookOfTheme_ = std::move(lookOfTheme);
    restyle();
}

void PaintedButton::restyle() {
    // A palette change can arrive before setLook(), when there is nothing to ask for a look.
    if (!lookOfTheme_) return;
    look_ = lookOfTheme_();
    setFont(look_.label.toFont());
    updateGeometry();
    update();
}

void PaintedButton::setOnPressed(std::function<void()> onPressed) {
    onPressed_ = std::move(onPressed);
    refreshEnabled();
}

void PaintedButton::setLoading(bool loading) {
    if (loading == loading_) return;
    loading_ = loading;
    // The clock runs only while the button is visible. If loading starts while it is hidden,
    // showEvent() starts the clock later.
    clock_->setRunning(loading_ && isVisible());
    refreshEnabled();
    updateGeometry();
    update();
}

void PaintedButton::refreshEnabled() {
    const bool enabled = onPressed_ && !loading_;
    setEnabled(enabled);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

quint32 PaintedButton::contentColor() const { return isEnabled() ? look_.foreground : look_.disabledForeground; }

// The width of the spinner or icon alone. leadWidth() adds the gap to the label, and painting
// needs both to place the lead in right-to-left layouts.
int PaintedButton::leadContent() const {
    if (showsSpinner()) return qRound(look_.spinnerDiameter);
    if (showsIcon()) return look_.iconSize;
    return 0;
}

int PaintedButton::leadWidth() const {
    const int gap = text().isEmpty() ? 0 : leadGap;
    if (showsSpinner()) return qRound(look_.spinnerDiameter) + gap;
    if (showsIcon()) return look_.iconSize + gap;
    return 0;
}

QStringList PaintedButton::linesWithin(int textWidth) const {
    // A shrinking label stays on one line, so line breaks and runs of spaces are folded into
    // single spaces.
    if (look_.shrinkToFit) return text().isEmpty() ? QStringList() : QStringList{text().simplified()};
    return wrappedLines(text(), font(), qMax(1, textWidth), maxLabelLines, layoutDirection());
}

QFont PaintedButton::fontWithin(int textWidth) const {
    QFont shown = font();
    const int natural = naturalWidth(text(), shown);
    // The test for a natural width of zero or less also keeps the division below from dividing by
    // zero.
    if (!look_.shrinkToFit || natural <= textWidth || natural <= 0) return shown;
    // Made smaller by the share of the room it lacks, then a step more while rounding still leaves it wide.
    qreal size = shown.pointSizeF() * qMax(1, textWidth) / natural;
    shown.setPointSizeF(qMax(1.0, size));
    // Type widths do not scale exactly with the point size. A 12 point label 120 wide in a room of
    // 90 starts at 12 * 90 / 120 = 9 points, and if that is still too wide it goes on to 8.55. The
    // loop ends at 1 point even if the label still does not fit.
    while (naturalWidth(text(), shown) > textWidth && size > 1) {
        size *= 0.95;
        shown.setPointSizeF(qMax(1.0, size));
    }
    return shown;
}

// May be negative on a very narrow button, so linesWithin() and fontWithin() raise it to at least
// 1 where they wrap or scale.
int PaintedButton::textRoom(int width) const { return width - 2 * look_.sidePadding - leadWidth(); }

QStringList PaintedButton::labelLines() const { return linesWithin(textRoom(width())); }

QSize PaintedButton::sizeHint() const {
    const int textWidth = naturalWidth(text(), font());
    const int width = qMax(look_.minWidth, 2 * look_.sidePadding + leadWidth() + textWidth);
    // The height is fixed, so a layout takes it from here: given less than the natural width, the label
    // wraps and needs the height of its lines at that width.
    return QSize(width, heightForWidth(laidOutWidth_ > 0 ? qMin(width, laidOutWidth_) : width));
}

QSize PaintedButton::minimumSizeHint() const {
    // The minimum width is not tied to the label, so a layout may squeeze the button below its
    // natural width and make the label wrap or shrink.
    return QSize(qMin(look_.minWidth, sizeHint().width()), look_.minHeight);
}

int PaintedButton::heightForWidth(int width) const {
    // An empty label still counts as one line, so a button with only an icon is not lower than one
    // with a short text.
    const int textHeight = linesHeight(font(), qMax<qsizetype>(1, linesWithin(textRoom(width)).size()));
    return qMax(look_.minHeight, textHeight + 2 * buttonVerticalPadding);
}

void PaintedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so the frame is drawn in by half the border width to keep
    // the whole border inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(look_.borderWidth / 2, look_.borderWidth / 2, -look_.borderWidth / 2,
                                                 -look_.borderWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(frame, look_.radius, look_.radius);

    const quint32 fill = isEnabled() ? look_.background : look_.disabledBackground;
    // The top byte is the alpha, so a colour of 0 paints nothing.
    if (fill >> 24) painter.fillPath(shape, QColor::fromRgba(fill));
    if (isEnabled() && look_.overlay) {
        // The first state that holds decides: pressed, then hovered, then focused. The tints are
        // not added together.
        const double fraction = isDown() ? 0.18 : underMouse() ? 0.10 : hasFocus() ? 0.12 : 0.0;
        if (fraction > 0) painter.fillPath(shape, QColor::fromRgba(color_space::withOpacity(look_.overlay, fraction)));
    }
    if (look_.borderWidth > 0 && (look_.border >> 24)) {
        const quint32 border = isEnabled() ? look_.border : color_space::withOpacity(look_.disabledForeground, 0.5);
        painter.strokePath(shape, QPen(QColor::fromRgba(border), look_.borderWidth));
    }

    // Content block: lead (spinner or icon) then the label, centred as one piece, mirrored in RTL.
    const QFont labelType = labelFont();
    const QFontMetrics metrics(labelType);
    const QStringList lines = labelLines();
    int textWidth = 0;
    for (const QString& line : lines) textWidth = qMax(textWidth, metrics.horizontalAdvance(line));
    const int lead = leadWidth();
    const int blockWidth = lead + textWidth;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const qreal blockStart = (width() - blockWidth) / 2.0;
    // In right-to-left layouts the label comes first and the gap lies between it and the lead.
    // With a width of 120, a text of 60 and an icon of 18 with a gap of 8, the block is 86 wide
    // and starts at 17. Left to right, the icon is at 17 and the text at 43; mirrored, the text is
    // at 17 and the icon at 17 + 60 + 8 = 85.
    const qreal leadStart = rtl ? blockStart + textWidth + (lead - leadContent()) : blockStart;
    const qreal textStart = rtl ? blockStart : blockStart + lead;
    const quint32 colour = contentColor();

    if (showsSpinner()) {
        const qreal d = look_.spinnerDiameter;
        clock_->paint(painter, QRectF(leadStart, (height() - d) / 2, d, d), look_.spinnerStroke, colour);
    } else if (showsIcon()) {
        const QRectF box(leadStart, (height() - look_.iconSize) / 2.0, look_.iconSize, look_.iconSize);
        paintTintedIcon(painter, icon(), box, look_.iconSize, colour, tintedIcon_);
    }

    painter.setPen(QColor::fromRgba(colour));
    painter.setFont(labelType);
    const int textHeight = linesHeight(labelType, lines.size());
    // The lines are centred as one block, each then placed one line spacing below the last.
    qreal y = (height() - textHeight) / 2.0;
    for (const QString& line : lines) {
        painter.drawText(QRectF(textStart, y, textWidth, metrics.height()), Qt::AlignCenter, line);
        y += metrics.lineSpacing();
    }
}

void PaintedButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) restyle();
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::LayoutDirectionChange) update();
    QAbstractButton::changeEvent(event);
}

void PaintedButton::resizeEvent(QResizeEvent* event) {
    // The old height must be read before laidOutWidth_ changes, since sizeHint() depends on it.
    // The layout is asked again only if the height differs, so a resize that leaves the wrapping
    // alone does not set off another layout pass.
    const int before = sizeHint().height();
    laidOutWidth_ = event->size().width();
    if (sizeHint().height() != before) updateGeometry();
    QAbstractButton::resizeEvent(event);
}

void PaintedButton::showEvent(QShowEvent* event) {
    clock_->setRunning(loading_);
    QAbstractButton::showEvent(event);
}

void PaintedButton::hideEvent(QHideEvent* event) {
    // Stops the clock but leaves loading_ set, so showEvent() can resume the spinner.
    clock_->setRunning(false);
    QAbstractButton::hideEvent(event);
}

}  // namespace tarvo
