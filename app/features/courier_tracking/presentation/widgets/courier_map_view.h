#pragma once

#include "features/courier_tracking/presentation/widgets/courier_marker.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>

class QLabel;

namespace tarvo {

class AppIconButton;
class CourierMarkerLayer;
class ImageFetcher;
class KeptPicture;
class OsmAttribution;
class TarvoTileLayer;

// The live map: the shared tile layer, one marker per courier above its point, the three count pills
// along the top, the Center Map and Refresh buttons at the bottom end corner, and a message over an
// empty map; a name that would cover another is left out. A drag pans, the wheel and a double click zoom;
// north stays up. It is drawn left to right in every layout direction.
class CourierMapView : public View {
    Q_OBJECT
public:
    static constexpr int minZoom = 2;
    static constexpr int maxZoom = 19;

    struct Actions {
        std::function<void()> centre;
        std::function<void()> refresh;
        std::function<void(int)> markerTapped;  // the marker's index
    };

    CourierMapView(GeoPoint centre, int zoom, Actions actions, ImageFetcher* fetcher = nullptr,
                   QWidget* parent = nullptr);

    void setCamera(GeoPoint centre, int zoom);
    GeoPoint centre() const { return centre_; }
    int zoom() const { return zoom_; }
    // Markers equal to those shown change nothing; any number of changes in one turn of the event loop
    // are painted in one frame.
    void setMarkers(QList<CourierMarker> markers);
    const QList<CourierMarker>& markers() const { return markers_; }
    void setCounts(int online, int stale, int visible);
    // The message over a map without any courier.
    void setEmptyMessageShown(bool shown);
    // Where the marker's badge is centred, in this view's pixels.
    QPointF badgeCentre(const CourierMarker& marker) const;
    // The marker under a pixel, the topmost when they overlap.
    std::optional<int> markerAt(const QPointF& pixel) const;

protected:
    void retranslateUi() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void place();

    Actions actions_;
    TarvoTileLayer* tiles_;
    CourierMarkerLayer* markerLayer_;
    OsmAttribution* credit_;
    QList<QLabel*> pills_;
    QList<KeptPicture*> keptPills_;  // a frame of markers repaints the pills without laying out their text
    AppIconButton* centreButton_;
    AppIconButton* refreshButton_;
    QLabel* emptyMessage_;
    GeoPoint centre_;
    int zoom_;
    QList<CourierMarker> markers_;
    int online_ = 0;
    int stale_ = 0;
    int visible_ = 0;
    std::optional<QPointF> pressedAt_;
    bool dragged_ = false;
};

}  // namespace tarvo
