/*
 * Paints the tiles of one source around a centre point and fetches those it lacks. chooseLayer
 * picks the source from the current session and ready_, and useLayer swaps in a fresh Layer with
 * an empty cache. paintEvent redraws the stored picture only when it is stale or no longer matches
 * the widget; rebuildView draws the kept tiles and launches loadTile for others. An arriving tile
 * marks the picture stale, which leads to the next rebuild. Running fetches share ownership of
 * their Layer, so a replaced one lives until they end.
 */
#include "core/widgets/map/tarvo_tile_layer.h"

#include "core/config/open_street_map_site.h"
#include "core/services/google_map_tiles.h"
#include "core/widgets/brand/image_fetcher.h"
#include "core/widgets/map/tile_math.h"
#include "framework/async/launch.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

// One source of tiles with the tiles it has fetched; made once per session (or once for the public
// tiles) and dropped when the source changes.
struct TarvoTileLayer::Layer {
    explicit Layer(TileCacheBounds bounds) : tiles(bounds) {}

    Source kind = Source::none;
    std::optional<GoogleTileSession> session;
    QString urlTemplate;
    QMap<QString, QString> headers;
    TileCache tiles;
};

TarvoTileLayer::TarvoTileLayer(QWidget* parent, ImageFetcher* fetcher, TileCacheBounds bounds)
    : View(parent),
      fetcher_(fetcher ? fetcher : &defaultImageFetcher()),
      bounds_(bounds),
      layer_(std::make_shared<Layer>(bounds)) {
    setObjectName(u"tarvo_tile_layer"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&GoogleMapTiles::instance(), &GoogleMapTiles::currentChanged, this, [this] { chooseLayer(); });
    // A session that is already current is used at once; otherwise the layer stays without a
    // source until awaitSession ends or a session appears.
    chooseLayer();
}

TarvoTileLayer::~TarvoTileLayer() = default;

void TarvoTileLayer::setView(double latitude, double longitude, int zoom) {
    latitude_ = latitude;
    longitude_ = longitude;
    // The upper limit keeps pixel arithmetic within an int: at zoom 22 the world is 4,194,304
    // tiles or 1,073,741,824 pixels across.
    zoom_ = std::clamp(zoom, 0, 22);
    layer_->tiles.viewMoved();
    viewChanged();
}

TarvoTileLayer::Source TarvoTileLayer::source() const { return layer_->kind; }
QString TarvoTileLayer::urlTemplate() const { return layer_->urlTemplate; }
int TarvoTileLayer::loadedTileCount() const { return layer_->tiles.count(); }

void TarvoTileLayer::showEvent(QShowEvent* event) {
    View::showEvent(event);
    // A widget gets a show event each time it is shown again; the flag keeps the session attempt
    // to one per widget.
    if (started_) return;
    started_ = true;
    launch(awaitSession(), "Opening the map tile session");
}

QCoro::Task<> TarvoTileLayer::awaitSession() {
    QPointer self(this);
    co_await GoogleMapTiles::ensure();
    // The widget may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (!self) co_return;
    // Has to be set before chooseLayer, which turns to the public tiles only when ready_ is true.
    ready_ = true;
    chooseLayer();
}

void TarvoTileLayer::chooseLayer() {
    const std::optional<GoogleTileSession>& current = GoogleMapTiles::current();
    if (current) {
        // Keeping the Layer for an unchanged session keeps its fetched tiles; a different session
        // starts with an empty cache.
        if (layer_->kind == Source::session && layer_->session == *current) return;
        auto layer = std::make_shared<Layer>(bounds_);
        layer->kind = Source::session;
        layer->session = *current;
        layer->urlTemplate = current->urlTemplate();
        layer->headers = current->headers();
        useLayer(std::move(layer));
        return;
    }
    if (ready_) {
        if (layer_->kind == Source::openStreetMap) return;
        auto layer = std::make_shared<Layer>(bounds_);
        layer->kind = Source::openStreetMap;
        layer->urlTemplate = OpenStreetMapSite::tileBaseUrl() + u"/{z}/{x}/{y}.png"_s;
        useLayer(std::move(layer));
        return;
    }
    // Reached when a session ends before the first attempt has finished: its tiles go, and nothing
    // is shown until a source is known.
    if (layer_->kind != Source::none) useLayer(std::make_shared<Layer>(bounds_));
}

void TarvoTileLayer::useLayer(std::shared_ptr<Layer> layer) {
    layer_ = std::move(layer);
    viewChanged();
}

void TarvoTileLayer::viewChanged() {
    viewStale_ = true;
    update();
}

void TarvoTileLayer::paintEvent(QPaintEvent*) {
    if (layer_->kind == Source::none || width() <= 0 || height() <= 0) return;
    const qreal ratio = devicePixelRatioF();
    // The picture is held in device pixels: a 400 by 300 widget at ratio 1.5 needs 600 by 450. A
    // move to a screen with another ratio therefore also causes a rebuild.
    if (viewStale_ || view_.size() != size() * ratio || view_.devicePixelRatio() != ratio) rebuildView(ratio);
    QPainter(this).drawPixmap(0, 0, view_);
}

void TarvoTileLayer::rebuildView(qreal ratio) {
    view_ = QPixmap(size() * ratio);
    view_.setDevicePixelRatio(ratio);
    view_.fill(Qt::transparent);
    // Cleared before the loop, so that a fetch ending while the loop still runs can mark the
    // picture stale again.
    viewStale_ = false;
    ++viewRebuilds_;
    QPainter painter(&view_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int size = tile_math::tileSize;
    const QPointF centre = tile_math::tilePosition(latitude_, longitude_, zoom_) * size;
    // The widget's top left corner in world pixels. At zoom 1 with the centre at latitude 0 and
    // longitude 0, the centre is (256, 256); a 400 by 300 widget then starts at (56, 106) and
    // covers columns 0 to 1 and rows 0 to 1.
    const QPointF origin = centre - QPointF(width() / 2.0, height() / 2.0);
    const int rows = 1 << zoom_;
    const int firstColumn = int(std::floor(origin.x() / size));
    const int lastColumn = int(std::floor((origin.x() + width()) / size));
    const int firstRow = std::max(0, int(std::floor(origin.y() / size)));
    const int lastRow = std::min(rows - 1, int(std::floor((origin.y() + height()) / size)));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // Only the address uses the wrapped column, while drawing uses the plain one: at zoom
            // 1 column -1 loads column 1 and appears to the left of column 0.
            const QString address = tile_math::tileAddress(layer_->urlTemplate, zoom_,
                                                           tile_math::wrappedColumn(column, zoom_), row);
            if (const QImage* tile = layer_->tiles.draw(address)) {
                painter.drawImage(QRectF(column * size - origin.x(), row * size - origin.y(), size, size), *tile);
            } else if (layer_->tiles.startFetch(address)) {
                launch(loadTile(layer_, address), "Loading a map tile");
            }
        }
    }
}

QCoro::Task<> TarvoTileLayer::loadTile(std::shared_ptr<Layer> layer, QString address) {
    QPointer self(this);
    ImageFetcher* fetcher = fetcher_;
    const QMap<QString, QString> headers = layer->headers;
    QImage image = co_await fetcher->fetch(QUrl(address), ImageKind::tile, headers);
    // Read before the image is moved into the cache, after which it can no longer be tested.
    const bool arrived = !image.isNull();
    // Reported to the Layer the fetch began with, even if the widget is gone or the source has
    // changed, so its cache stops counting the address as being fetched.
    layer->tiles.finishFetch(address, std::move(image));
    // self is tested first because layer_ is a member. A failed tile or one of a replaced source
    // changes nothing on screen.
    if (!self || !arrived || layer != layer_) co_return;
    viewChanged();
}

}  // namespace tarvo
