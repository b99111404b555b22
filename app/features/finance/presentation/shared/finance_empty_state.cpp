/*
 * Fills the shared empty view with a title and message bound to their text sources, and offers a
 * ready-made variant for the restricted courier money screens, where the caller supplies just the
 * title.
 */
#include "features/finance/presentation/shared/finance_empty_state.h"

#include "core/localization/bound_text.h"
#include "features/finance/presentation/shared/finance_tones.h"

namespace tarvo {

FinanceEmptyState::FinanceEmptyState(TextSource title, TextSource message, const QIcon& icon, QWidget* parent)
    : AppEmptyView(QString(), icon, parent) {
    setObjectName(u"finance_empty_state"_s);
    // The cast gives bindText the class that declares the setter.
    bindText(static_cast<AppEmptyView*>(this), &AppEmptyView::setTitle, std::move(title));
    bindText(static_cast<AppEmptyView*>(this), &AppEmptyView::setMessage, std::move(message));
}

// Returned without a parent, so the caller has to place it.
FinanceEmptyState* courierMoneyRestricted(TextSource title) {
    return new FinanceEmptyState(std::move(title),
                                 bilingual(u"الشاشة دي للإدارة والتشغيل ومدير الفرع"_s,
                                           u"Restricted to Finance, Admin, Operations, and Branch Managers."_s),
                                 financeMutedIcon(u"lock"_s));
}

}  // namespace tarvo
