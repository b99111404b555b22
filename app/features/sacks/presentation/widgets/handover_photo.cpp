/*
 * Fetches a photo once, at construction, and paints whatever state that fetch has reached. The
 * constructor calls load() only for an address that is not blank; load() sets the loading state at
 * once, and its callback later stores the image, sets shown or broken and asks for a repaint.
 */
#include "features/sacks/presentation/widgets/handover_photo.h"

#include "core/theme/app_colors.h"
#include "core/widgets/brand/image_fetcher.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/async/launch.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr int handoverPhotoMarkSize = 40;  // the mark in the empty or broken box

// The QPointer turns null if the widget is destroyed during the fetch. `done` holds the raw widget
// pointer, so it may run only after that check. The fetcher has no such guard and must outlive the
// wait.
QCoro::Task<> fetchHandoverPhoto(QPointer<HandoverPhoto> photo, ImageFetcher* fetcher, QUrl url,
                                 std::function<void(QImage)> done) {
    QImage image = co_await fetcher->fetch(url, ImageKind::photo);
    if (photo) done(std::move(image));
}

}  // namespace

HandoverPhoto::HandoverPhoto(const std::optional<QString>& address, int width, ImageFetcher& fetcher, QWidget* parent)
    : QWidget(parent) {
    setFixedSize(width, width * 3 / 4);
    setCursor(Qt::PointingHandCursor);
    if (address && !address->trimmed().isEmpty()) load(address->trimmed(), fetcher);
}

void HandoverPhoto::load(QString address, ImageFetcher& fetcher) {
    state_ = State::loading;
    launch(fetchHandoverPhoto(this, &fetcher, QUrl(address),
                              [this](QImage image) {
                                  image_ = std::move(image);
                                  state_ = image_.isNull() ? State::broken : State::shown;
                                  update();
                              }),
           "Loading a handover photo");
}

void HandoverPhoto::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.setClipPath(clip);
    if (state_ == State::shown) {
        // Expanding fills the area and overflows one side, so a negative offset centres the crop:
        // a 400 by 400 image in 240 by 180 becomes 240 by 240 and is drawn at y = -30.
        const QImage cover = image_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(QPoint((width() - cover.width()) / 2, (height() - cover.height()) / 2), cover);
        return;
    }
    painter.fillRect(rect(), QColor::fromRgba(AppColors::borderColor()));
    if (state_ == State::loading) return;
    const QIcon mark = materialIcon(state_ == State::broken ? u"broken_image"_s : u"image_not_supported"_s,
                                    [] { return AppColors::textSubOn(); });
    const QRect box((width() - handoverPhotoMarkSize) / 2, (height() - handoverPhotoMarkSize) / 2,
                    handoverPhotoMarkSize, handoverPhotoMarkSize);
    mark.paint(&painter, box);
}

void HandoverPhoto::mouseReleaseEvent(QMouseEvent* event) {
    // The release must still be inside the photo, so sliding off before letting go cancels the
    // press.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onOpen_) onOpen_();
}

}  // namespace tarvo
