#pragma once

#include <exception>

class QString;

namespace tarvo {

// The reason a replayed action failed, as the courier reads it in the queue (Arabic only).
QString syncFailureMessage(const std::exception_ptr& error);

}  // namespace tarvo
