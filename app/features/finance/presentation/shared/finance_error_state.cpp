/*
 * Gives the shared error view a bound finance title and gets its message in one of two ways:
 * composed from a held exception, or pushed in later through the callback of financeErrorPage.
 */
#include "features/finance/presentation/shared/finance_error_state.h"

#include "core/localization/bound_text.h"
#include "core/utils/friendly_error_message.h"

namespace tarvo {

FinanceErrorState::FinanceErrorState(std::exception_ptr error, std::function<void()> onRetry, QWidget* parent)
    : FinanceErrorState(std::move(onRetry), parent) {
    // Holding the exception_ptr keeps the error alive for each new composing of the message.
    bindText(static_cast<AppErrorView*>(this), &AppErrorView::setMessage,
             [error] { return friendlyErrorMessage(error); });
}

FinanceErrorState::FinanceErrorState(std::function<void()> onRetry, QWidget* parent)
    : AppErrorView(QString(), std::move(onRetry), parent) {
    setObjectName(u"finance_error_state"_s);
    bindText(static_cast<AppErrorView*>(this), &AppErrorView::setTitle, u"مقدرناش نجيب بيانات المالية"_s,
             u"Could not load the finance data"_s);
}

AsyncErrorPage financeErrorPage(std::function<void()> onRetry) {
    auto* state = new FinanceErrorState(std::move(onRetry));
    // The callback holds a plain pointer, so it must not run after the state is deleted.
    return {state, [state](const QString& message) { state->setMessage(message); }};
}

}  // namespace tarvo
