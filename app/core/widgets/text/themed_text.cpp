/*
 * Measures, wraps and paints one text from the same set of lines. linesAt() looks in the widget's
 * own few slots, then in the cache shared on the thread, and only then shapes the text in
 * layLines(). heightForWidth(), sizeHint() and paintEvent() all go through it, so the height asked
 * for matches the lines drawn. The slots store width, font and direction but not the text, line
 * limit or overflow, so a setter that changes one of those three must call forgetLayouts().
 */
#include "core/widgets/text/themed_text.h"

#include "core/widgets/text/painted_text_accessible.h"
#include "core/widgets/text/text_lines.h"
#include "framework/view/left_to_right_runs.h"

#include <QtCore/QEvent>
#include <QtCore/QHash>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {
// A wrapping text asks for no more than this width before its parent narrows it.
constexpr int widestWrappedHint = 560;

// Lines and one-line widths laid out for any text, shared between all texts on the thread: the rows of
// a long list show the same companies, branches and states again and again, and shaping each anew was
// most of what binding a row cost. Emptied when full; a miss only shapes the text again.
struct SharedLayoutKey {
    QString text;
    QString fontKey;
    int width;
    int maxLines;
    int shape;  // the order and the overflow
    bool operator==(const SharedLayoutKey&) const = default;
};

size_t qHash(const SharedLayoutKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.fontKey, key.width, key.maxLines, key.shape);
}

constexpr qsizetype sharedLayoutsKept = 4096;

template <typename Value>
QHash<SharedLayoutKey, Value>& sharedLayouts() {
    // One table for each value type and thread, so no lock is needed. It is emptied here, before
    // the caller searches it, so an iterator the caller then takes is not invalidated by the
    // clearing.
    thread_local QHash<SharedLayoutKey, Value> kept;
    if (kept.size() >= sharedLayoutsKept) kept.clear();
    return kept;
}
}  // namespace

// maxLines_ starts at 0, a value setMaxLines() never stores, so the call below cannot return early
// and the size policy is set even for one line.
ThemedText::ThemedText(const QString& key, std::function<TextStyle()> style, int maxLines, QWidget* parent)
    : QWidget(parent), style_(std::move(style)), maxLines_(0) {
    followPaintedTextAccessibility();
    setObjectName(key);
    setMaxLines(maxLines);
}

void ThemedText::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    forgetLayouts();
    updateGeometry();
    update();
}

void ThemedText::setMaxLines(int lines) {
    lines = std::max(1, lines);
    if (lines == maxLines_) return;
    maxLines_ = lines;
    forgetLayouts();
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Only a wrapping text has a height that depends on its width.
    policy.setHeightForWidth(maxLines_ > 1);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

// Kept layouts need no clearing: a new font has another key and misses, while a change of colour
// alone can reuse the lines.
void ThemedText::setStyle(std::function<TextStyle()> style) {
    style_ = std::move(style);
    updateGeometry();
    update();
}

// No new geometry is needed: overflow matters for one-line texts only, and both ways ask for the
// same width and one line of height.
void ThemedText::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    forgetLayouts();
    update();
}

QFont ThemedText::styleFont() const { return style_().toFont(font()); }

// The style's height is a multiple of its font size, and acts as a lower bound. Size 14 with
// height 1.5 gives 21 when the font needs 17, but a font needing 22.3 gives 23, so glyphs are not
// squeezed.
int ThemedText::lineHeight() const {
    const TextStyle s = style_();
    const qreal natural = QFontMetricsF(s.toFont(font())).height();
    return int(std::ceil(s.height && s.fontSize ? std::max(natural, *s.height * *s.fontSize) : natural));
}

// A width of -1 marks a slot as empty.
void ThemedText::forgetLayouts() {
    for (LaidOut& kept : laidOut_) kept.width = -1;
    naturalWidth_.reset();
}

QStringList ThemedText::linesAt(int width) const {
    const QFont font = styleFont();
    const Qt::LayoutDirection order = textDirection().order;
    const QString fontKey = font.key();
    for (const LaidOut& kept : laidOut_)
        if (kept.width == width && kept.order == order && kept.fontKey == fontKey) return kept.lines;
    // Slots are reused in turn: after slot 3 the index returns to 0, and the oldest layout is
    // replaced.
    LaidOut& slot = laidOut_[std::size_t(nextLaidOut_)];
    nextLaidOut_ = (nextLaidOut_ + 1) % keptLayouts;
    auto& shared = sharedLayouts<QStringList>();
    // Order and overflow are packed into one number without overlap: right-to-left (1) with shrink
    // gives 1 * 2 + 1 = 3, left-to-right with ellipsis gives 0.
    const SharedLayoutKey key{text_, fontKey, width, maxLines_, int(order) * 2 + int(overflow_ == Overflow::shrink)};
    auto found = shared.constFind(key);
    if (found == shared.constEnd()) found = shared.insert(key, layLines(width, font, order));
    // The slot holds its own list, so it stays valid when the shared table is emptied.
    slot = {width, fontKey, order, *found};
    return slot.lines;
}

QStringList ThemedText::layLines(int width, const QFont& font, Qt::LayoutDirection order) const {
    if (maxLines_ == 1) {
        if (text_.isEmpty()) return {};
        // The whole text is returned, whatever the width; paintEvent() makes the font smaller to
        // fit it. simplified() turns line breaks into spaces, so the text stays on one line.
        if (overflow_ == Overflow::shrink) return {text_.simplified()};
        return {QFontMetricsF(font).elidedText(text_.simplified(), Qt::ElideRight, std::max(width, 1))};
    }
    return wrappedLines(text_, font, width, maxLines_, order);
}

ContentDirection ThemedText::textDirection() const { return contentDirection(text_, layoutDirection()); }

int ThemedText::heightForWidth(int width) const {
    // An empty text has no lines but still takes the height of one.
    return lineHeight() * int(std::max<qsizetype>(1, linesAt(width).size()));
}

QSize ThemedText::sizeHint() const {
    const QFont font = styleFont();
    if (const QString fontKey = font.key(); !naturalWidth_ || naturalWidth_->first != fontKey) {
        auto& shared = sharedLayouts<int>();
        // The one-line width depends on text and font alone, so the other key fields are
        // constants.
        const SharedLayoutKey key{text_, fontKey, -1, 1, 0};
        auto found = shared.constFind(key);
        if (found == shared.constEnd())
            found = shared.insert(key, int(std::ceil(QFontMetricsF(font).horizontalAdvance(text_.simplified()))) + 1);
        naturalWidth_ = {fontKey, *found};
    }
    int natural = naturalWidth_->second;
    // A paragraph 900 wide asks for 560 and for the height it wraps to there; one 300 wide keeps
    // 300.
    if (maxLines_ > 1) natural = std::min(natural, widestWrappedHint);
    return {natural, heightForWidth(natural)};
}

QSize ThemedText::minimumSizeHint() const {
    return {int(std::ceil(QFontMetricsF(styleFont()).horizontalAdvance(u"…"_s))) + 1, lineHeight()};
}

void ThemedText::setHorizontalAlignment(Qt::Alignment horizontal) {
    horizontal_ = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void ThemedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TextStyle s = style_();
    QFont shown = s.toFont(font());
    if (maxLines_ == 1 && overflow_ == Overflow::shrink) {
        const qreal natural = QFontMetricsF(shown).horizontalAdvance(text_.simplified());
        // A 12-point text 200 wide in a width of 150 is drawn at 12 * 150 / 200 = 9 points. The
        // size never goes below 1 point, and a zero width is left out.
        if (natural > width() && width() > 0) shown.setPointSizeF(std::max(1.0, shown.pointSizeF() * width() / natural));
    }
    painter.setFont(shown);
    const ContentDirection direction = textDirection();
    painter.setLayoutDirection(direction.order);
    const int alignment = int(placedAlignment(horizontal_, direction) | Qt::AlignVCenter);
    painter.setPen(s.color ? QColor::fromRgba(*s.color) : palette().color(QPalette::WindowText));
    const int step = lineHeight();
    const QStringList lines = linesAt(width());
    // One line is centred in the height; wrapped lines start at the top and move down by the
    // style's line height.
    int y = maxLines_ == 1 ? (height() - step) / 2 : 0;
    for (const QString& line : lines) {
        painter.drawText(QRect(0, y, width(), step), alignment, textAsDrawn(line, direction));
        y += step;
    }
}

void ThemedText::changeEvent(QEvent* event) {
    // Both changes can alter the lines: the style builds on the widget's font, and the text's
    // direction depends on the layout direction.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

}  // namespace tarvo
