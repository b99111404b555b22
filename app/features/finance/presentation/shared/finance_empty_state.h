#pragma once

#include "core/widgets/placeholders/app_empty_view.h"
#include "framework/view/text_binding.h"

namespace tarvo {

// A money list with nothing to show: the shared empty view with the icon, title and message given,
// without an illustration.
class FinanceEmptyState : public AppEmptyView {
    Q_OBJECT
public:
    FinanceEmptyState(TextSource title, TextSource message, const QIcon& icon, QWidget* parent = nullptr);
};

// What a role that may not read courier money sees in place of a courier money screen.
FinanceEmptyState* courierMoneyRestricted(TextSource title);

}  // namespace tarvo
