#pragma once

#include "core/network/laravel/query_params.h"

#include <QtCore/QString>
#include <optional>

class QUrl;

namespace tarvo {

// The address of a backend request: the base address (one trailing "/" dropped) joined directly with
// the path. A non-empty query is merged over the path's own query (a given key replaces the path's)
// and written form-encoded; an absent or empty one leaves the address as parsed. Nothing when the text
// is not an http or https address with a host.
std::optional<QUrl> laravelRequestAddress(const QString& baseUrl, const QString& path,
                                          const std::optional<QueryParams>& query);

// How many bytes the text takes as a key or value of such a query.
qsizetype formEncodedLength(const QString& text);

}  // namespace tarvo
