#pragma once

#include <stdexcept>

class QString;

namespace tarvo {

// An operation this version of the application cannot carry out (an action type it does not know).
class UnsupportedOperationError : public std::runtime_error {
public:
    explicit UnsupportedOperationError(const QString& message);
    ~UnsupportedOperationError() override;
};

}  // namespace tarvo
