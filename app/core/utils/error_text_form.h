#pragma once

#include <exception>

class QString;

namespace tarvo {

// The text form of an error, as the rules on failures read it: a backend error's safe summary, a time
// limit's type name before its text ("TimeoutError: ..."), any other exception's own text, and nothing
// for no error or one that is not a std::exception.
QString errorTextForm(const std::exception_ptr& error);

}  // namespace tarvo
