/*
 * Hands the page state to AppPager with the total marked unknown, so the 0 passed beside it is not
 * a row count.
 */
#include "features/finance/presentation/shared/probe_pager.h"

namespace tarvo {

ProbePager::ProbePager(int page, int pageSize, bool hasMore, std::function<void()> onPrevious,
                       std::function<void()> onNext, QWidget* parent)
    : AppPager({.page = page, .pageSize = pageSize, .total = 0, .hasMore = hasMore, .totalKnown = false},
               std::move(onPrevious), std::move(onNext), parent) {
    setObjectName(u"probe_pager"_s);
}

}  // namespace tarvo
