/*
 * Builds a previous and next pager for a branch list, taking the limits from the loaded result and
 * the target page from the tab.
 */
#include "features/branches/presentation/shared/branch_list_pager.h"

#include "core/widgets/data_table/app_pager.h"
#include "framework/view/view.h"

#include <algorithm>
#include <limits>

namespace tarvo {

namespace {

constexpr int branchListPageSize = 20;

}  // namespace

QWidget* branchListPager(const QString& key, qint64 total, qint64 resultPage, int tabPage,
                         std::function<void(int)> goTo) {
    // Rounds up: 41 rows give (41 + 19) / 20 = 3 pages, 20 rows give 1 and no rows give 0; the
    // last two need no pager.
    const qint64 pages = (total + branchListPageSize - 1) / branchListPageSize;
    if (pages <= 1) return nullptr;
    const bool hasNext = resultPage < pages;
    const bool hasPrevious = resultPage > 1;
    // AppPager is given an int, so a larger total is capped instead of wrapping round.
    const int shownTotal = int(std::clamp<qint64>(total, 0, std::numeric_limits<int>::max()));
    // AppPager counts pages from 0 and the tab from 1, hence the minus one.
    return withKey(new AppPager(
                       {.page = tabPage - 1, .pageSize = branchListPageSize, .total = shownTotal, .hasMore = hasNext},
                       [goTo, hasPrevious, tabPage] {
                           if (hasPrevious) goTo(tabPage - 1);
                       },
                       [goTo, hasNext, tabPage] {
                           if (hasNext) goTo(tabPage + 1);
                       }),
                   key);
}

}  // namespace tarvo
