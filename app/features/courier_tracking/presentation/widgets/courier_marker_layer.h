#pragma once

#include "features/courier_tracking/presentation/widgets/courier_marker.h"
#include "features/courier_tracking/presentation/widgets/courier_marker_sprites.h"
#include "features/courier_tracking/presentation/widgets/picture_cover.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

namespace tarvo {

// The live map's markers, painted in one pass: one widget per courier would cost far more with hundreds
// of them. A change of the markers, the camera or the size only marks the layer: however many come in one
// turn of the event loop, the next frame places the markers once (their pixels, their pictures, the names
// that fit without covering another) and every frame after paints that set until the next change. A badge
// rows that the opaque middles of badges above it hide are left out of the frame, which stays the same to the
// pixel: a crowd of couriers seen from afar is mostly hidden badges.
class CourierMarkerLayer : public QWidget {
public:
    explicit CourierMarkerLayer(QWidget* parent = nullptr);

    void setMarkers(QList<CourierMarker> markers);
    void setCamera(GeoPoint centre, int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The pictures of the marker at one place in the list, with what they were made from: a frame of
    // couriers that only moved looks none of them up again.
    struct Look {
        QString name;
        quint32 colour = 0;
        int headingStep = -1;  // none drawn yet
        QPixmap badge;
        int badgeHeight = 0;
        std::shared_ptr<const PictureShape> badgeShape;
        int nameWidth = 0;
        QPixmap namePicture;  // made once the name is first shown
    };
    struct Placed {
        QRect bounds;
        QPoint badgeAt;
        QPoint nameAt;
        qsizetype look;
        bool nameShown;  // not where the name would cover another
    };
    void markChanged();
    // The pictures are drawn for the screen the layer is on.
    void followPixelRatio();
    void place();
    const Look& lookOf(qsizetype index);
    // Finds the rows of each badge that those drawn after them leave in view within `dirty`, where the
    // painter copies pictures pixel for pixel; all rows otherwise.
    void findShownRows(const QPainter& painter, const QRect& dirty);

    QList<CourierMarker> markers_;
    GeoPoint centre_;
    int zoom_ = 0;
    CourierMarkerSprites sprites_;
    std::vector<Look> looks_;
    std::vector<Placed> placed_;
    PictureCover cover_;
    std::vector<PictureCover::Rows> shownRows_;  // by place in placed_
    bool changed_ = true;
};

}  // namespace tarvo
