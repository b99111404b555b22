/*
 * Shows a company logo in a fixed square and fetches it asynchronously. setAddress resets the
 * state, raises the generation and starts load, which stores its result only if the widget still
 * lives and the generation is unchanged. paintEvent then draws from image_ and broken_: the image
 * if there is one, else one of two icons.
 */
#include "features/company_site/presentation/widgets/site_logo_box.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/image_fetcher.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon.h"
#include "framework/async/launch.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr int logoBoxSide = 88;
constexpr qreal logoBoxRadius = 16;
constexpr int logoBoxIcon = 32;

// The scheme is compared in lower case; an address without a scheme fails the test too.
bool webAddress(const QString& address) {
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s;
}

}  // namespace

// The fetcher is kept as a plain pointer and not owned, so one that is passed in must stay alive
// while loads can start.
SiteLogoBox::SiteLogoBox(QWidget* parent, ImageFetcher* fetcher)
    : QWidget(parent), fetcher_(fetcher ? fetcher : &defaultImageFetcher()) {
    setObjectName(u"company-site-logo"_s);
    // Fixed in both directions, because the painting measures from logoBoxSide and not from the
    // widget's real size.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize SiteLogoBox::sizeHint() const { return {logoBoxSide, logoBoxSide}; }

void SiteLogoBox::setAddress(const std::optional<QString>& address) {
    const QString next = address.value_or(QString());
    // An unchanged address is left alone once its outcome is settled: shown, broken or empty.
    if (next == address_ && (showsImage() || broken_ || next.isEmpty())) return;
    address_ = next;
    // The state is reset before the launch, since a coroutine runs at once up to its first
    // suspension and its result must not be wiped afterwards.
    ++generation_;
    image_ = QImage();
    broken_ = false;
    if (!address_.isEmpty()) {
        // Only web addresses are fetched; anything else shows as a logo that cannot be loaded.
        if (webAddress(address_)) launch(load(address_, generation_), "Loading the company site logo");
        else broken_ = true;
    }
    update();
}

QCoro::Task<> SiteLogoBox::load(QString address, int generation) {
    QPointer self(this);
    ImageFetcher* fetcher = fetcher_;
    const QImage image = co_await fetcher->fetch(QUrl(address), ImageKind::logo);
    // The pointer is tested first, because generation_ may be read only while the widget exists.
    if (!self || generation != generation_) co_return;
    image_ = image;
    broken_ = image.isNull();
    update();
}

void SiteLogoBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The half-pixel inset puts the 1 px border on whole pixels.
    const QRectF box(0.5, 0.5, logoBoxSide - 1, logoBoxSide - 1);
    QPainterPath round;
    round.addRoundedRect(box, logoBoxRadius, logoBoxRadius);
    painter.fillPath(round, QColor::fromRgba(AppColors::cardSurface()));
    painter.setPen(QPen(QColor::fromRgba(AppColors::borderColor()), 1));
    painter.drawPath(round);
    if (!image_.isNull()) {
        painter.setClipPath(round);
        // A 200 by 100 image becomes 87 by 43.5 and is drawn at 0.5, 22.25.
        const QSizeF fitted = QSizeF(image_.size()).scaled(box.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF((logoBoxSide - fitted.width()) / 2, (logoBoxSide - fitted.height()) / 2), fitted),
                          image_);
        return;
    }
    const QString icon = broken_ ? u"broken_image"_s : u"image"_s;
    paintTintedIcon(painter, materialIcon(icon, [] { return AppColors::textSubOn(); }), box, logoBoxIcon,
                    AppColors::textSubOn());
}

}  // namespace tarvo
