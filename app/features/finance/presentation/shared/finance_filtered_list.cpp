/*
 * Stacks a money list's header, filter chips and page in one padded column on the host; the page
 * alone has a flex, so it takes the height the other two leave.
 */
#include "features/finance/presentation/shared/finance_filtered_list.h"

#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "features/finance/presentation/shared/finance_choice_chips.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

void attachFilteredList(QWidget* host, QWidget* header, const FinanceChoiceChips& chips, QWidget* page) {
    QList<QWidget*> filters(chips.chips().begin(), chips.chips().end());
    Column{header, new AppFilterBar({.filters = filters}), Flex{1, page}}
        .padding(AppSpace::s16)
        .spacing(AppSpace::s12)
        .attachTo(host);
}

}  // namespace tarvo
