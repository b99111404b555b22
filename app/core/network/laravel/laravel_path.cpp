#include "core/network/laravel/laravel_path.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace tarvo {

InvalidPathSegment::InvalidPathSegment(const QString& segment)
    : std::invalid_argument(u"Invalid id \"%1\" in a request path: an id may not be empty, \".\" or \"..\""_s
                                .arg(segment)
                                .toStdString()) {}

// Out of line, so the type's identity lives in one library and catches match across the host boundary.
InvalidPathSegment::~InvalidPathSegment() = default;

QString pathSegment(const QString& id) {
    if (id.isEmpty() || id == u"."_s || id == u".."_s) throw InvalidPathSegment(id);
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString trailingPathSegment(const QString& id) {
    return id.isEmpty() ? QString() : pathSegment(id);
}

}  // namespace tarvo
