#pragma once

#include "core/network/laravel/query_params.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <functional>

namespace tarvo {

// The most pages a paged reader asks for: a backend whose pages never end cannot keep a read going.
inline constexpr int kPageCap = 50;

// Sends one GET with the given query and answers the decoded page.
using PageFetcher = std::function<QCoro::Task<Json>(QueryParams query)>;
// The rows a page contributes (objectList, profileRowsOf, ...).
using PageRows = std::function<QList<Json>(const Json& page)>;

// Reads a paged list to its end, one page after the other. Each request carries the base query with
// "per_page" and "page" set (in place when the base holds them, else appended in that order). The
// latest page's "last_page", read as decimal text (absent or unreadable: 1), says where the end is, and
// the read stops after kPageCap pages with the rows read so far; each page gives at most `perPage` rows.
// A failing page ends the read with that failure. With `stopAtEmptyPage`, a page that gives no rows ends
// the read too, whatever "last_page" claims.
QCoro::Task<QList<Json>> readAllPages(PageFetcher fetchPage, QueryParams baseQuery, int perPage, PageRows rowsOf,
                                      bool stopAtEmptyPage = false);

}  // namespace tarvo
