/*
 * Shows a failed finance load as an error view with a retry action, its title and message bound as
 * texts in two languages.
 */
#include "features/finance/presentation/widgets/finance_error_state.h"

#include "core/localization/bound_text.h"
#include "core/utils/friendly_error_message.h"

namespace tarvo {

FinanceErrorState::FinanceErrorState(std::exception_ptr error, std::function<void()> onRetry, QWidget* parent)
    : AppErrorView(QString(), std::move(onRetry), parent) {
    setObjectName(u"finance_error_state"_s);
    auto* view = static_cast<AppErrorView*>(this);
    bindText(view, &AppErrorView::setTitle, u"مقدرناش نجيب بيانات المالية"_s, u"Could not load the finance data"_s);
    // The captured exception_ptr keeps the exception alive for as long as the binding may ask for
    // its message again.
    bindText(view, &AppErrorView::setMessage, [error] { return friendlyErrorMessage(error); });
}

}  // namespace tarvo
