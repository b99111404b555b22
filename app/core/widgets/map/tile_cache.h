#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <list>

namespace tarvo {

// How much one map source keeps of its tiles.
struct TileCacheBounds {
    int tiles = 512;
    qint64 bytes = 128LL << 20;  // 512 tiles of 256 by 256 pixels at 4 bytes each
};

// The tiles one map source has fetched, bounded by their count and their bytes: a tile that would pass
// either bound makes room by dropping the tiles drawn longest ago, and a tile larger than the whole byte
// bound is not kept. A tile is asked for once while it is kept, being fetched or failed; one dropped to
// make room is asked for again only after the view moves, so a view that needs more than the bounds hold
// never fetches without end.
class TileCache {
public:
    using Bounds = TileCacheBounds;

    explicit TileCache(Bounds bounds = {});

    // The tile when it is kept, marked as drawn now.
    const QImage* draw(const QString& address);
    // Whether to fetch the tile now; a true answer marks it as being fetched.
    bool startFetch(const QString& address);
    // The fetch ended; a null image is a failure, not asked for again (until more failures than the
    // count bound have gathered, when they are all forgotten).
    void finishFetch(const QString& address, QImage image);
    // The view moved: the tiles dropped to make room may be asked for again.
    void viewMoved();

    int count() const { return int(kept_.size()); }
    qint64 bytes() const { return bytes_; }
    const Bounds& bounds() const { return bounds_; }

private:
    struct Entry {
        QString address;
        QImage image;
    };
    void drop(std::list<Entry>::iterator entry);

    Bounds bounds_;
    std::list<Entry> recent_;  // drawn most recently first
    QHash<QString, std::list<Entry>::iterator> kept_;
    qint64 bytes_ = 0;
    QSet<QString> fetching_;
    QSet<QString> failed_;
    QSet<QString> dropped_;  // since the view last moved
};

}  // namespace tarvo
