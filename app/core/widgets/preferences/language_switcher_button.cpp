/*
 * Draws a button with a globe and a label by hand, and toggles the locale when it is clicked. The
 * fill is kept twice: the colour painted now and the colour it is heading for. Each paint compares
 * the theme's fill with the target and starts a fade when they differ; the animation then stores
 * each step and asks for the next paint until the target is reached.
 */
#include "core/widgets/preferences/language_switcher_button.h"

#include "core/animations/app_motion.h"
#include "core/localization/bound_text.h"
#include "core/localization/locale_notifier.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtCore/QVariantAnimation>

namespace tarvo {

namespace {

constexpr int languageButtonHeight = 34;
constexpr qreal languageButtonRadius = 10;
constexpr int languageButtonPadding = 8;  // at each side
constexpr int languageGlyphSize = 16;
constexpr int languageGlyphGap = 5;
constexpr qreal languageLabelSize = 12;
constexpr std::chrono::milliseconds languageFillFade{200};

// A globe: the outline, the equator and one meridian ellipse.
void paintGlobe(QPainter& painter, const QRectF& box, const QColor& colour) {
    // The 1.4 stroke reaches 0.7 beyond its line, so one pixel of inset keeps it inside the box.
    const QRectF disc = box.adjusted(1, 1, -1, -1);
    painter.setPen(QPen(colour, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
    painter.drawLine(QPointF(disc.left(), disc.center().y()), QPointF(disc.right(), disc.center().y()));
    painter.drawEllipse(QRectF(disc.center().x() - disc.width() / 4, disc.top(), disc.width() / 2, disc.height()));
}

}  // namespace

LanguageSwitcherButton::LanguageSwitcherButton(bool onDark, QWidget* parent)
    : QAbstractButton(parent), onDark_(onDark), fillFade_(new QVariantAnimation(this)) {
    setObjectName(u"language-switcher-button"_s);
    // Both colours start at the theme's fill, so a first paint under the same theme does not fade
    // in.
    targetFill_ = shownFill_ = themeFill();
    // The repaint asked for here runs followFill again, which returns early while the target is
    // unchanged, so the fade is not restarted by its own steps.
    connect(fillFade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shownFill_ = value.value<QColor>();
        update();
    });
    setCursor(Qt::PointingHandCursor);
    // Each names the other language.
    bindText(this, u"EN"_s, u"عربي"_s);
    bindToolTip(this, u"Switch to English"_s, u"التبديل إلى العربية"_s);
    // The notifier is looked up at each click, in the root container.
    connect(this, &QAbstractButton::clicked, this,
            [] { rootContainer().read(localeProvider.notifier()).toggleLocale(); });
}

// Used both to measure the label and to draw it; with differing fonts the text could outgrow the
// width reserved for it.
QFont LanguageSwitcherButton::labelFont() const {
    TextStyle style;
    style.fontSize = languageLabelSize;
    style.fontWeight = 700;
    return style.toFont(font());
}

// A label 20 wide gives 16 + 16 + 5 + 20 = 57 by 34.
QSize LanguageSwitcherButton::sizeHint() const {
    const int label = QFontMetrics(labelFont()).horizontalAdvance(text());
    return {2 * languageButtonPadding + languageGlyphSize + languageGlyphGap + label, languageButtonHeight};
}

// A surfaceContainerLow of zero counts as not set and gives way to the plain surface colour.
QColor LanguageSwitcherButton::themeFill() const {
    const AppThemeData& theme = themeInForce();
    return QColor::fromRgba(
        onDark_ ? color_space::withOpacity(AppPalette::white, 0.1)
                : (theme.scheme.surfaceContainerLow ? theme.scheme.surfaceContainerLow : theme.scheme.surface));
}

void LanguageSwitcherButton::followFill(const QColor& target) {
    // The comparison is with the target, not the shown colour: during a fade the two differ, and
    // every paint would start the fade again.
    if (target == targetFill_) return;
    targetFill_ = target;
    fillFade_->stop();
    const auto duration = AppMotion::resolve(this, languageFillFade);
    // With no time to fade, or while hidden, the colour changes at once. No update is needed,
    // since paintEvent calls this before it uses the shown fill.
    if (duration.count() <= 0 || !isVisible()) {
        shownFill_ = target;
        return;
    }
    // Starting from the shown colour lets a theme change in the middle of a fade carry on from the
    // mixed colour without a jump.
    fillFade_->setStartValue(shownFill_);
    fillFade_->setEndValue(target);
    fillFade_->setDuration(int(duration.count()));
    fillFade_->start();
}

void LanguageSwitcherButton::paintEvent(QPaintEvent*) {
    const AppThemeData& theme = themeInForce();
    const quint32 white = AppPalette::white;
    const quint32 border = onDark_ ? color_space::withOpacity(white, 0.28) : theme.divider;
    // The theme is read at paint time; a new fill starts the fade from what is shown.
    followFill(themeFill());
    const quint32 glyph = onDark_ ? white : AppPalette::blue600;
    const quint32 label = onDark_ ? white : theme.scheme.onSurface;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(border), 1));
    painter.setBrush(shownFill_);
    // Half a pixel of inset puts the one-pixel border on pixel centres, so its straight edges stay
    // sharp and none of it is cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), languageButtonRadius, languageButtonRadius);

    // Glyph first in the reading direction, then the label.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // In a button 57 wide the globe starts at 8 from left to right and at 33 from right to left;
    // the label box is 20 wide both ways, starting at 29 or at 8.
    const qreal glyphLeft = rtl ? width() - languageButtonPadding - languageGlyphSize : languageButtonPadding;
    const QRectF glyphBox(glyphLeft, (height() - languageGlyphSize) / 2.0, languageGlyphSize, languageGlyphSize);
    paintGlobe(painter, glyphBox, QColor::fromRgba(glyph));
    const QRectF labelBox =
        rtl ? QRectF(languageButtonPadding, 0, glyphBox.left() - languageGlyphGap - languageButtonPadding, height())
            : QRectF(glyphBox.right() + languageGlyphGap, 0,
                     width() - glyphBox.right() - languageGlyphGap - languageButtonPadding, height());
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(label));
    painter.drawText(labelBox, Qt::AlignCenter, text());
}

}  // namespace tarvo
