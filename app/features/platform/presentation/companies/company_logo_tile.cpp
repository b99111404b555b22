/*
 * Paints a company's logo in one of three looks, chosen at paint time from the shared image store:
 * an icon on a wash of the tint, the fitted image, or a plain white square while the fetch runs.
 * Setting a logo resolves its address and requests it from the store, whose finished signal then
 * brings the repaint that shows the outcome. The tile holds just the address and the tint, no
 * image.
 */
#include "features/platform/presentation/companies/company_logo_tile.h"

#include "core/models/brand_logo_url.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/material_icon.h"
#include "features/platform/presentation/companies/company_logo_images.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr int fallbackIconSide = 30;
constexpr qreal borderOpacity = 0.25;
constexpr qreal washOpacity = 0.10;

}  // namespace

CompanyLogoTile::CompanyLogoTile(QWidget* parent) : View(parent) {
    setFixedSize(side, side);
    // The connection is to the store shared at this moment, so a test's store has to be set before
    // the tile is built. The signal comes for other tiles' addresses too, hence the comparison.
    connect(&CompanyLogoImages::shared(), &CompanyLogoImages::finished, this, [this](const QString& address) {
        if (address == address_) update();
    });
}

void CompanyLogoTile::setLogo(const QString& logoUrl, quint32 tint) {
    const QString address = resolveBrandLogoUrl(logoUrl).value_or(QString());
    tint_ = tint;
    if (address != address_) {
        address_ = address;
        // Only web addresses are fetched; the fetcher refuses anything else.
        if (!address_.isEmpty()) CompanyLogoImages::shared().request(address_);
    }
    // Outside the comparison, because the tint can change while the address stays the same.
    update();
}

bool CompanyLogoTile::showsImage() const {
    return !address_.isEmpty() && CompanyLogoImages::shared().state(address_) == CompanyLogoImages::State::loaded;
}

// While the fetch runs, both this and showsImage are false.
bool CompanyLogoTile::showsFallback() const {
    return address_.isEmpty() || CompanyLogoImages::shared().state(address_) == CompanyLogoImages::State::failed;
}

void CompanyLogoTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Half a pixel in on each side, so the one-pixel border centred on this path lies wholly
    // inside the widget.
    const QRectF square = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(square, AppRadius::rSmall, AppRadius::rSmall);
    if (showsFallback()) {
        painter.fillPath(shape, QColor::fromRgba(color_space::withOpacity(tint_, washOpacity)));
        const QRect icon((side - fallbackIconSide) / 2, (side - fallbackIconSide) / 2, fallbackIconSide, fallbackIconSide);
        const quint32 tint = tint_;
        materialIcon(u"local_shipping"_s, [tint] { return tint; }).paint(&painter, icon);
    } else {
        painter.fillPath(shape, QColor::fromRgba(AppPalette::white));
        const QImage image = CompanyLogoImages::shared().image(address_);
        if (!image.isNull()) {
            painter.save();
            painter.setClipPath(shape);
            // A 160 x 80 image in the 57 x 57 square becomes 57 x 28.5 and is drawn from (0.5,
            // 14.75).
            const QSizeF fitted = QSizeF(image.size()).scaled(square.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(QPointF((side - fitted.width()) / 2, (side - fitted.height()) / 2), fitted), image);
            // Lifts the clip, which would otherwise cut off the outer half of the border drawn
            // below.
            painter.restore();
        }
    }
    painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(tint_, borderOpacity)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

}  // namespace tarvo
