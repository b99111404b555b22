/*
 * Shows the owner's number of copies on a strip of checkable segments, one for each allowed
 * number. A press travels from the segment's clicked signal to onChanged_ and leaves the selection
 * as it was. The selection moves when the owner answers with setCopies(), which stores the limited
 * value and sets the checked state of every segment.
 */
#include "core/widgets/buttons/app_copies_selector.h"

#include "core/localization/bound_text.h"
#include "core/printing/print_options.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/theme/theme_in_force.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLayout>
#include <cmath>

namespace tarvo {

namespace {

constexpr int segmentHeight = 36;
constexpr int segmentMinWidth = 40;
constexpr int copiesSidePadding = AppSpace::s8;
constexpr int focusRingWidth = 2;
constexpr qreal focusRingRound = 4;

// One number of the strip. Its checked state follows the owner's value only, so a press never selects
// it by itself. It paints its part of the strip's rounded outline, so the five read as one control.
class CopiesSegment : public QAbstractButton {
public:
    CopiesSegment(int number, QWidget* parent) : QAbstractButton(parent) {
        setObjectName(u"copiesSegment"_s + QString::number(number));
        setText(QString::number(number));
        setAccessibleName(text());
        setCheckable(true);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
        // Makes Qt repaint the segment when the pointer enters or leaves, which the underMouse()
        // test in paintEvent() relies on.
        setAttribute(Qt::WA_Hover);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setFont(TarvoFonts::ui({.fontSize = 12, .fontWeight = 700}).toFont());
    }

    QSize sizeHint() const override {
        // Rounded up so the text is not cut: an advance of 7.3 counts as 8.
        const int textWidth = int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
        return {std::max(segmentMinWidth, textWidth + 2 * copiesSidePadding), segmentHeight};
    }

protected:
    // QAbstractButton calls this on a click to toggle a checkable button. Left empty, the click is
    // still reported but the checked state stays.
    void nextCheckState() override {}

    void focusInEvent(QFocusEvent* event) override {
        // Only focus reached from the keyboard shows the ring; a click shows the press itself.
        const Qt::FocusReason reason = event->reason();
        // The reason comes only with this event, so it is kept for paintEvent(), where hasFocus()
        // can't tell a key from a click.
        keyboardFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::ShortcutFocusReason;
        QAbstractButton::focusInEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        const AppThemeData& theme = themeInForce();
        const ColorScheme& scheme = theme.scheme;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);

        // The whole strip in this segment's coordinates, inset by half the outline.
        const QRectF strip = QRectF(QPointF(-x(), -y()), QSizeF(parentWidget()->size())).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath outline;
        outline.addRoundedRect(strip, strip.height() / 2, strip.height() / 2);
        // A segment 40 wide at x 80 sees the strip start at -79.5. The clip must be set before the
        // fills, so that those at the strip's ends are cut to its round shape.
        painter.setClipPath(outline);

        quint32 content = scheme.onSurface;
        if (isChecked()) {
            painter.fillRect(rect(), QColor::fromRgba(theme.segmentSelectedBackground));
            content = theme.segmentSelectedForeground;
        }
        // Comes after the checked case on purpose: a disabled selected segment keeps its fill but
        // takes the faded text colour.
        if (!isEnabled()) content = color_space::withOpacity(scheme.onSurface, 0.38);
        // Disabled wins over pressed, and pressed over hovered. The overlay is tinted with the
        // content colour, so that has to be settled first.
        const double overlay = !isEnabled() ? 0.0 : isDown() ? 0.12 : underMouse() ? 0.08 : 0.0;
        if (overlay > 0) painter.fillRect(rect(), QColor::fromRgba(color_space::withOpacity(content, overlay)));

        const QPen line(QColor::fromRgba(scheme.outline), 1);
        painter.setPen(line);
        painter.setBrush(Qt::NoBrush);
        // Every segment draws the full outline; what falls outside its own area is cut off, which
        // leaves just its part.
        painter.drawPath(outline);
        // The divider is the left edge of each segment but the one at x 0. Going by position and
        // not by number keeps this right whichever way the row runs.
        if (x() > 0) painter.drawLine(QPointF(0.5, 0), QPointF(0.5, height()));

        if (hasFocus() && keyboardFocus_) {
            // Inset by 2 with a pen 2 wide, the ring covers the band from 1 to 3 pixels inside the
            // edge and stays clear of the outline.
            painter.setPen(QPen(QColor::fromRgba(theme.focusedInputBorder), focusRingWidth));
            painter.drawRoundedRect(
                QRectF(rect()).adjusted(focusRingWidth, focusRingWidth, -focusRingWidth, -focusRingWidth),
                focusRingRound, focusRingRound);
        }

        painter.setPen(QColor::fromRgba(content));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    // Keeps its value after focus is lost, so painting checks hasFocus() as well.
    bool keyboardFocus_ = false;
};

}  // namespace

AppCopiesSelector::AppCopiesSelector(int copies, std::function<void(int)> onChanged, QWidget* parent)
    : View(parent), onChanged_(std::move(onChanged)) {
    setObjectName(u"appCopiesSelector"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bindText(this, &QWidget::setAccessibleName, u"عدد النسخ"_s, u"Copies"_s);
    // The segments touch, so the five read as one strip.
    QLayout* row = Row{}.attachTo(this);
    // Created in rising order, so the segment at index i stands for minCopies + i. setCopies() and
    // segment() both count on this.
    for (int number = PrintOptions::minCopies; number <= PrintOptions::maxCopies; ++number) {
        auto* segment = new CopiesSegment(number, this);
        connect(segment, &QAbstractButton::clicked, this, [this, number] {
            if (onChanged_) onChanged_(PrintOptions::clampedCopies(number));
        });
        row->addWidget(segment);
        segments_.append(segment);
    }
    // Has to follow the loop, since it checks segments that must already exist.
    setCopies(copies);
}

// With limits of 1 to 5, a value of 9 becomes 5 and checks the segment at index 4. It doesn't call
// onChanged_, so the owner can call it from within that callback.
void AppCopiesSelector::setCopies(int copies) {
    copies_ = PrintOptions::clampedCopies(copies);
    for (int i = 0; i < segments_.size(); ++i) segments_[i]->setChecked(i + PrintOptions::minCopies == copies_);
}

// Returns null for a number outside the range: with a minimum of 1, number 0 gives index -1.
QAbstractButton* AppCopiesSelector::segment(int number) const {
    const int index = number - PrintOptions::minCopies;
    return index >= 0 && index < segments_.size() ? segments_[index] : nullptr;
}

}  // namespace tarvo
