/*
 * Stacks artwork, title, message and action between two stretches, then fits them to the room in
 * adaptToRoom(). That step runs at construction, on a resize and when the illustration changes,
 * and asks emptyViewMetrics() for the artwork limit and the margin. The message and the button are
 * hidden while they have nothing to show. For scrolling parents, sizeHint() measures the same
 * layout at the current width.
 */
#include "core/widgets/placeholders/app_empty_view.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/text_style.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/placeholders/placeholder_metrics.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

constexpr int tileSide = 56;  // the icon tile shown without an illustration
constexpr int tileRadius = 16;
constexpr int tileIconSize = 26;

// Takes only the family from the theme; an absent weight is passed on unset for toFont() to
// settle.
QFont bodyFamilyFont(qreal size, std::optional<int> weight) {
    TextStyle style;
    style.fontFamily = themeInForce().textTheme.bodyMedium.fontFamily;
    style.fontSize = size;
    style.fontWeight = weight;
    return style.toFont();
}

}  // namespace

AppEmptyView::AppEmptyView(const QString& title, const QIcon& icon, QWidget* parent)
    : View(parent),
      artwork_(withKey(new PlaceholderArtwork, u"app_empty_artwork"_s)),
      title_(withKey(new ClampedText(3), u"app_empty_title"_s)),
      message_(withKey(new ClampedText(4), u"app_empty_message"_s)),
      action_(withKey(new PaintedButton, u"app_empty_action"_s)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    title_->setFont(bodyFamilyFont(15, 700));
    message_->setFont(bodyFamilyFont(12, std::nullopt));
    message_->setTone(ClampedText::Tone::secondary);
    message_->hide();
    action_->setLook(tonalButtonLook);
    action_->setIcon(glyphIcon(AppGlyph::plus));
    action_->hide();
    // The colours come from a function that reads iconColor_, so setIconColor() needs only a
    // repaint.
    artwork_->showTile(tileSide, tileRadius, icon, tileIconSize, [this] {
        const bool dark = themeInForce().isDark();
        return PlaceholderArtwork::TileColors{dark ? AppPalette::night800 : AppPalette::slate100,
                                              iconColor_ ? *iconColor_ : AppColors::textSubOn()};
    });
    // The outer padding follows the room (adaptToRoom).
    Column{Stretch{},
           Align{Qt::AlignHCenter, artwork_},
           Space{AppSpace::s14},
           Align{Qt::AlignHCenter, title_},
           Space{AppSpace::s6},
           Align{Qt::AlignHCenter, message_},
           Space{AppSpace::s14},
           Align{Qt::AlignHCenter, action_},
           Stretch{}}
        .attachTo(this);
    setTitle(title);
    // Needs the layout attached just above, whose margins it sets.
    adaptToRoom();
}

void AppEmptyView::setTitle(const QString& title) { title_->setText(title); }

void AppEmptyView::setMessage(const QString& message) {
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
}

void AppEmptyView::setIconColor(quint32 argb) {
    iconColor_ = argb;
    artwork_->update();
}

void AppEmptyView::setIllustration(const QString& path, int size) {
    // Stored first because adaptToRoom() reads it as the upper limit.
    illustrationSize_ = size;
    artwork_->showIllustration(path, size);
    adaptToRoom();
}

void AppEmptyView::setAction(const QString& label, std::function<void()> onAction) {
    onAction_ = std::move(onAction);
    setActionLabel(label);
}

void AppEmptyView::setActionLabel(const QString& label) {
    // The callback is kept in onAction_ apart from the button, so a label can be emptied and later
    // restored without giving the callback again. A label with no callback leaves the button
    // hidden and without a handler.
    const bool shown = !label.isEmpty() && onAction_;
    action_->setText(label);
    action_->setAccessibleName(label);
    action_->setOnPressed(shown ? onAction_ : std::function<void()>());
    action_->setVisible(shown);
}

void AppEmptyView::setActionWidget(QWidget* action) {
    // With the callback gone, a later setActionLabel() cannot bring the button back beside the new
    // control.
    onAction_ = nullptr;
    setActionLabel(QString());
    // The cast relies on Column having attached a QBoxLayout.
    auto* column = static_cast<QBoxLayout*>(layout());
    column->insertWidget(column->indexOf(action_) + 1, action, 0, Qt::AlignHCenter);
}

QSize AppEmptyView::sizeHint() const {
    // A scrolled column gives each part the height it asks for: asking for none would hide the view.
    if (offeredHeight(this) || width() <= 0) return {0, 0};
    return {0, layout()->totalHeightForWidth(width())};
}

void AppEmptyView::resizeEvent(QResizeEvent* event) {
    adaptToRoom();
    // The height hint depends on the width, so only a width change asks the parent to lay out
    // again; a change of height alone does not.
    if (event->oldSize().width() != width()) updateGeometry();
    View::resizeEvent(event);
}

void AppEmptyView::adaptToRoom() {
    const PlaceholderMetrics metrics = emptyViewMetrics(width(), offeredHeight(this), illustrationSize_);
    // An illustration asked for at 176 is drawn at 120 when the limit is 120, and stays at 176
    // when the limit is 200. A tile keeps its fixed side.
    if (artwork_->showsIllustration()) artwork_->setSide(std::min(illustrationSize_, metrics.artworkCap));
    layout()->setContentsMargins(metrics.spacing, metrics.spacing, metrics.spacing, metrics.spacing);
}

}  // namespace tarvo
