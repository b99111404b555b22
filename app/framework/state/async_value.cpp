/*
 * Gives an error's readable text: empty for null, generic when the exception offers none.
 */
#include "framework/state/async_value.h"

#include "framework/async/exception_text.h"

namespace tarvo::detail {

QString describeError(const std::exception_ptr& error) {
    if (!error) return {};
    return exceptionText(error).value_or(u"Unknown error"_s);
}

}  // namespace tarvo::detail
