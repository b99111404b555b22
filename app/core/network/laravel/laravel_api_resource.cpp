/*
 * Joins encoded segments onto the stored path, which is used as given; longer paths are built from
 * shorter ones, so an id is encoded once.
 */
#include "core/network/laravel/laravel_api_resource.h"

#include "core/network/laravel/laravel_path.h"

namespace tarvo {

ApiResource::ApiResource(QString path) : path_(std::move(path)) {}

QString ApiResource::collectionAction(const QString& action) const {
    return path_ + u'/' + pathSegment(action);
}

QString ApiResource::member(const QString& id) const {
    return path_ + u'/' + pathSegment(id);
}

QString ApiResource::trailingMember(const QString& id) const {
    return path_ + u'/' + trailingPathSegment(id);
}

QString ApiResource::memberAction(const QString& id, const QString& action) const {
    return member(id) + u'/' + pathSegment(action);
}

// The nested path becomes the new base: id 7 and name "stops" under "/api/v1/runsheets" give
// "/api/v1/runsheets/7/stops".
ApiResource ApiResource::memberResource(const QString& id, const QString& name) const {
    return ApiResource(memberAction(id, name));
}

}  // namespace tarvo
