#include "features/finance/presentation/shared/finance_empty_state.h"

namespace tarvo {

FinanceEmptyState::FinanceEmptyState(TextSource title, TextSource message, const QIcon& icon, QWidget* parent)
    : AppEmptyView(QString(), icon, parent) {
    setObjectName(u"finance_empty_state"_s);
    bindText(static_cast<AppEmptyView*>(this), &AppEmptyView::setTitle, std::move(title));
    bindText(static_cast<AppEmptyView*>(this), &AppEmptyView::setMessage, std::move(message));
}

}  // namespace tarvo
