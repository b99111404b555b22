#pragma once

#include "core/widgets/map/tile_cache.h"
#include "framework/view/view.h"

#include <QtGui/QPixmap>
#include <qcoro/qcorotask.h>
#include <memory>

namespace tarvo {

class ImageFetcher;

// The raster tiles of a map, as one layer of the screen's map view: the map-tile session's tiles while
// one is current, else the public OpenStreetMap tiles once the session attempt has ended, and nothing
// before that. Tiles travel only with the session's own headers; each source keeps its tiles within
// `bounds`. The tiles in view are drawn once into a picture of the view, painted as it is until the view
// moves, zooms, resizes, changes source or a tile arrives.
class TarvoTileLayer : public View {
    Q_OBJECT
public:
    enum class Source { none, session, openStreetMap };

    explicit TarvoTileLayer(QWidget* parent = nullptr, ImageFetcher* fetcher = nullptr, TileCacheBounds bounds = {});
    ~TarvoTileLayer() override;

    // The point shown at the layer's centre, and the zoom.
    void setView(double latitude, double longitude, int zoom);

    bool isReady() const { return ready_; }
    Source source() const;
    // The tile address with "{z}", "{x}" and "{y}"; empty without a source.
    QString urlTemplate() const;
    // Tiles of the current source that have arrived.
    int loadedTileCount() const;
    // How often the picture of the view has been drawn afresh from the tiles.
    int viewRebuildCount() const { return viewRebuilds_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layer;

    QCoro::Task<> awaitSession();
    QCoro::Task<> loadTile(std::shared_ptr<Layer> layer, QString address);
    void chooseLayer();
    void useLayer(std::shared_ptr<Layer> layer);
    void viewChanged();
    void rebuildView(qreal ratio);

    ImageFetcher* fetcher_;
    TileCacheBounds bounds_;
    bool ready_ = false;
    bool started_ = false;
    std::shared_ptr<Layer> layer_;
    double latitude_ = 30.0444;
    double longitude_ = 31.2357;
    int zoom_ = 12;
    QPixmap view_;
    bool viewStale_ = true;
    int viewRebuilds_ = 0;
};

}  // namespace tarvo
