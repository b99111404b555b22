#pragma once

#include "core/widgets/data_table/app_pager.h"

namespace tarvo {

// The pager of a list that pages without knowing its total (the transactions): the page's whole range,
// "21 – 40" on the second page of 20 whatever came back, previous from the second page on and next while
// more rows follow.
class ProbePager : public AppPager {
    Q_OBJECT
public:
    ProbePager(int page, int pageSize, bool hasMore, std::function<void()> onPrevious, std::function<void()> onNext,
               QWidget* parent = nullptr);
};

}  // namespace tarvo
