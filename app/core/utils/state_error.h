#pragma once

#include <stdexcept>

class QString;

namespace tarvo {

// An operation was called in a state in which it can never succeed (a misconfigured build, a service
// this build does not offer): a build or programming fault, not bad input.
class StateError : public std::runtime_error {
public:
    explicit StateError(const QString& message);
    ~StateError() override;
};

}  // namespace tarvo
