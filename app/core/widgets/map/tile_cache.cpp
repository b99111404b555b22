/*
 * Holds tiles in a list ordered by last draw, with a hash from address to list position, so
 * neither lookup nor removal has to search. An address taken by startFetch is released by
 * finishFetch, which files it as kept, failed or dropped.
 */
#include "core/widgets/map/tile_cache.h"

namespace tarvo {

TileCache::TileCache(Bounds bounds) : bounds_(bounds) {}

const QImage* TileCache::draw(const QString& address) {
    const auto found = kept_.constFind(address);
    if (found == kept_.cend()) return nullptr;
    // Splicing moves the node without invalidating its iterator, so the one in kept_ stays
    // correct.
    recent_.splice(recent_.begin(), recent_, *found);
    return &recent_.front().image;
}

bool TileCache::startFetch(const QString& address) {
    if (kept_.contains(address) || fetching_.contains(address) || failed_.contains(address) ||
        dropped_.contains(address))
        return false;
    fetching_.insert(address);
    return true;
}

void TileCache::finishFetch(const QString& address, QImage image) {
    fetching_.remove(address);
    if (image.isNull()) {
        if (failed_.size() >= bounds_.tiles) failed_.clear();
        failed_.insert(address);
        return;
    }
    const qint64 size = image.sizeInBytes();
    if (size > bounds_.bytes || bounds_.tiles <= 0) {
        dropped_.insert(address);
        return;
    }
    // An older image under this address leaves first, or its bytes would be counted twice.
    if (const auto old = kept_.constFind(address); old != kept_.cend()) drop(*old);
    while (!recent_.empty() && (count() >= bounds_.tiles || bytes_ + size > bounds_.bytes)) {
        // The address is copied before drop erases the entry that holds it.
        dropped_.insert(recent_.back().address);
        drop(std::prev(recent_.end()));
    }
    recent_.push_front({address, std::move(image)});
    kept_.insert(address, recent_.begin());
    bytes_ += size;
    dropped_.remove(address);
}

void TileCache::viewMoved() { dropped_.clear(); }

void TileCache::drop(std::list<Entry>::iterator entry) {
    bytes_ -= entry->image.sizeInBytes();
    kept_.remove(entry->address);
    recent_.erase(entry);
}

}  // namespace tarvo
