/*
 * Walks a numbered list page by page and gathers its rows, letting each answer move the end of the
 * walk.
 */
#include "core/network/laravel/laravel_paging.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_query_encoding.h"

#include <QtCore/QString>

namespace tarvo {

namespace {
qint64 lastPageOf(const Json& page) {
    const auto found = page.find("last_page");  // end() as well when the page is no object
    if (found == page.end()) return 1;
    bool readable = false;
    // A 7 and a "7" both read as 7, but 7.0 becomes "7.0", fails to parse and counts as 1.
    const auto lastPage = jsonText(*found).toLongLong(&readable, 10);
    return readable ? lastPage : 1;
}
}  // namespace

QCoro::Task<QList<Json>> readAllPages(PageFetcher fetchPage, QueryParams baseQuery, int perPage, PageRows rowsOf,
                                      bool stopAtEmptyPage) {
    QList<Json> rows;
    setQueryValue(baseQuery, u"per_page"_s, QString::number(perPage));
    qint64 page = 1;
    qint64 lastPage = 1;
    do {
        // A fresh copy each round, because the fetch consumes its query.
        auto query = baseQuery;
        setQueryValue(query, u"page"_s, QString::number(page));
        const auto answer = co_await fetchPage(std::move(query));
        const QList<Json> pageRows = rowsOf(answer);
        rows.append(firstAsked(pageRows, perPage));
        // The newest claim replaces the older one: answers claiming 2, 3 and 3 lead to three
        // requests.
        lastPage = stopAtEmptyPage && pageRows.isEmpty() ? page : lastPageOf(answer);
        ++page;
    } while (page <= lastPage && page <= kPageCap);
    co_return rows;
}

}  // namespace tarvo
