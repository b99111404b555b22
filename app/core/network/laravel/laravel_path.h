#pragma once

#include <stdexcept>

class QString;

namespace tarvo {

// Raised before any request when an id cannot stand as one path segment.
class InvalidPathSegment : public std::invalid_argument {
public:
    explicit InvalidPathSegment(const QString& segment);
    ~InvalidPathSegment() override;
};

// The id as exactly one path segment: everything outside the unreserved characters is percent-encoded,
// so "/", "?", "#", "%" or spaces in an id cannot reach another resource. An empty id, "." and ".."
// are refused with InvalidPathSegment.
QString pathSegment(const QString& id);

// As pathSegment, for the last segment of a path whose empty id names the collection: an empty id
// gives an empty segment, so the path ends with "/".
QString trailingPathSegment(const QString& id);

}  // namespace tarvo
