#pragma once

#include "core/utils/json.h"
#include "features/branches/presentation/shared/card_columns_layout.h"
#include "framework/view/view.h"

namespace tarvo {

// The six counters of one followed branch as figure cards: three columns above 900 pixels, two above
// 560, else one, 10 pixels apart.
class FollowupMetricGrid : public View {
    Q_OBJECT
public:
    static CardColumns columnsFor(int width);

    explicit FollowupMetricGrid(const Json& summaryRow, QWidget* parent = nullptr);
};

}  // namespace tarvo
