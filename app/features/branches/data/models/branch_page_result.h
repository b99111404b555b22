#pragma once

#include <QtCore/QList>

namespace tarvo {

// One page of a branch list: the rows, the number of rows over all pages, the page (from 1) and the
// page size (20 in every branch list).
template <typename T>
struct BranchPageResult {
    static constexpr qint64 defaultPageSize = 20;

    QList<T> items;
    qint64 total = 0;
    qint64 page = 1;
    qint64 pageSize = defaultPageSize;

    // A later page exists: the page is below the total divided by the page size, rounded up.
    bool hasNextPage() const { return pageSize > 0 && page < (total + pageSize - 1) / pageSize; }

    // No rows, total 0, page 1, whatever page was asked for.
    static BranchPageResult empty() { return {}; }

    friend bool operator==(const BranchPageResult&, const BranchPageResult&) = default;
};

}  // namespace tarvo
