#pragma once

#include "core/widgets/map/map_coordinates.h"
#include "framework/view/view.h"

#include <optional>

namespace tarvo {

class ImageFetcher;
class OsmAttribution;
class PaintedArea;
class TarvoTileLayer;

// A map with one red pin: a tap moves the pin there and leaves the camera where it is; a drag pans and
// the wheel zooms. The map is drawn left to right in every layout direction. Tiles that fail to load
// leave the grey backdrop; the map keeps working.
class TapPinMap : public View {
    Q_OBJECT
public:
    static constexpr int minZoom = 2;
    static constexpr int maxZoom = 19;

    explicit TapPinMap(GeoPoint pin, int zoom, ImageFetcher* fetcher = nullptr, QWidget* parent = nullptr);

    // Shows `centre` in the middle at `zoom` (held within minZoom..maxZoom).
    void setCamera(GeoPoint centre, int zoom);
    GeoPoint centre() const { return centre_; }
    int zoom() const { return zoom_; }
    void setPin(GeoPoint pin);
    GeoPoint pin() const { return pin_; }
    // The pinned place in this widget's pixels, where the pin is centred.
    QPointF pinPixel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TarvoTileLayer* tiles_;
    PaintedArea* pinMark_;
    OsmAttribution* credit_;
    GeoPoint centre_;
    GeoPoint pin_;
    int zoom_;
    std::optional<QPointF> pressedAt_;
    bool dragged_ = false;
};

}  // namespace tarvo
