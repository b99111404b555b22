#pragma once

#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"

#include <exception>
#include <functional>

namespace tarvo {

// A money list that could not be read: the shared error view, illustrated, titled "Could not load the
// finance data", with the friendly message of the error and a retry.
class FinanceErrorState : public AppErrorView {
    Q_OBJECT
public:
    FinanceErrorState(std::exception_ptr error, std::function<void()> onRetry, QWidget* parent = nullptr);
    // Titled, with the retry; the message comes from whoever shows it.
    explicit FinanceErrorState(std::function<void()> onRetry, QWidget* parent = nullptr);
};

// The error page of a money list's async-value view: this state, the view's friendly message in it.
AsyncErrorPage financeErrorPage(std::function<void()> onRetry);

}  // namespace tarvo
