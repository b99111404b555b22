/*
 * Adapts the shared pager to money lists, with pages counted from 0: page 0 passes no previous
 * handler, and a false hasMore passes no next handler.
 */
#include "features/finance/presentation/shared/finance_pager.h"

namespace tarvo {

FinancePager::FinancePager(int page, int pageSize, int total, bool hasMore, std::function<void()> onPrevious,
                           std::function<void()> onNext, QWidget* parent)
    : AppPager({page, pageSize, total, hasMore}, page > 0 ? std::move(onPrevious) : nullptr,
               hasMore ? std::move(onNext) : nullptr, parent) {
    setObjectName(u"finance_pager"_s);
}

}  // namespace tarvo
