#pragma once

#include "core/widgets/data_table/app_pager.h"

namespace tarvo {

// The pager under a paged money list: "first – last of total", previous only from the second page on
// and next only while more rows follow; "No results" when the list is empty.
class FinancePager : public AppPager {
    Q_OBJECT
public:
    FinancePager(int page, int pageSize, int total, bool hasMore, std::function<void()> onPrevious,
                 std::function<void()> onNext, QWidget* parent = nullptr);
};

}  // namespace tarvo
