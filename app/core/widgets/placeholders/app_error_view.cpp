/*
 * Builds a column of illustration or tile, title, message and retry button, binding the title and
 * retry label to the interface language. adaptToRoom() fits the margins, and outside compact mode
 * the artwork, to the offered height; construction, resizing and setCompact() all call it. It
 * reads compact_, which therefore has to be current before the call.
 */
#include "core/widgets/placeholders/app_error_view.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/placeholders/placeholder_metrics.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLayout>

namespace tarvo {

namespace {

constexpr int compactTileSide = 48;  // the small red tile of a compact view
constexpr int compactTileRadius = 16;
constexpr int compactIconSize = 22;

}  // namespace

// Doubles as a marker: setTitle() compares against this text to decide whether to translate.
QString AppErrorView::defaultTitle() { return u"تعذر تحميل البيانات"_s; }

QString AppErrorView::illustrationPath() { return u"assets/illustrations/30_Data_Loading_Error.webp"_s; }

AppErrorView::AppErrorView(const QString& message, std::function<void()> onRetry, QWidget* parent)
    : View(parent),
      artwork_(withKey(new PlaceholderArtwork, u"app_error_artwork"_s)),
      titleText_(withKey(new ClampedText(0), u"app_error_title"_s)),
      message_(withKey(new ClampedText(0), u"app_error_message"_s)),
      retry_(withKey(new PaintedButton, u"app_error_retry"_s)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    titleText_->setFont(TarvoFonts::ui({.fontSize = 15, .fontWeight = 700}).toFont());
    message_->setFont(TarvoFonts::ui({.fontSize = 12}).toFont());
    message_->setTone(ClampedText::Tone::secondary);
    bindText(retry_, u"إعادة المحاولة"_s, u"Retry"_s);
    retry_->setLook(tonalButtonLook);
    retry_->setIcon(glyphIcon(AppGlyph::refresh));
    // Tested before the move below, since a moved-from std::function is in an unspecified state.
    if (!onRetry) retry_->hide();
    retry_->setOnPressed(std::move(onRetry));
    // Asks for the limit with no height given; adaptToRoom() sets the side for the real room at
    // the end.
    artwork_->showIllustration(illustrationPath(), errorViewMetrics(std::nullopt).artworkCap);
    setTitle(defaultTitle());
    // The outer padding follows the room (adaptToRoom).
    Column{Stretch{},
           Align{Qt::AlignHCenter, artwork_},
           Space{AppSpace::s14},
           Align{Qt::AlignHCenter, titleText_},
           Space{AppSpace::s6},
           Align{Qt::AlignHCenter, message_},
           Space{AppSpace::s14},
           Align{Qt::AlignHCenter, retry_},
           Stretch{}}
        .attachTo(this);
    // Has to follow attachTo(): setVisible(true) on a widget that still has no parent would open
    // it as a window of its own.
    setMessage(message);
    adaptToRoom();
}

void AppErrorView::setTitle(const QString& title) {
    // The title is captured by value and the choice is made whenever the binding is evaluated.
    // With an English interface the default title becomes "Unable to load data", while a title
    // such as "Orders" passes through unchanged.
    bindText(titleText_, [title] { return title == defaultTitle() ? trText(title, u"Unable to load data"_s) : title; });
}

void AppErrorView::setMessage(const QString& message) {
    message_->setText(message);
    message_->setVisible(!message.isEmpty());
}

void AppErrorView::setRetryLabel(TextSource label) { bindText(retry_, std::move(label)); }

void AppErrorView::setCompact(bool compact) {
    // Returning early avoids setting up the same artwork again.
    if (compact == compact_) return;
    compact_ = compact;
    if (compact_) {
        artwork_->showTile(compactTileSide, compactTileRadius, glyphIcon(AppGlyph::errorOutline), compactIconSize, [] {
            return PlaceholderArtwork::TileColors{color_space::withOpacity(AppPalette::red500, 0.10),
                                                  AppPalette::red500};
        });
    } else {
        // The illustration comes back at the limit for the height offered now, as the room may
        // have changed while the tile was shown.
        artwork_->showIllustration(illustrationPath(), errorViewMetrics(offeredHeight(this)).artworkCap);
    }
    adaptToRoom();
}

void AppErrorView::resizeEvent(QResizeEvent* event) {
    adaptToRoom();
    View::resizeEvent(event);
}

void AppErrorView::adaptToRoom() {
    const PlaceholderMetrics metrics = errorViewMetrics(offeredHeight(this));
    if (!compact_) artwork_->setSide(metrics.artworkCap);
    layout()->setContentsMargins(metrics.spacing, metrics.spacing, metrics.spacing, metrics.spacing);
}

}  // namespace tarvo
