#pragma once

#include <stdexcept>

namespace tarvo {

// A provider used in a way its state no longer allows: a provider that watches itself, a Ref whose
// build is over, or a container that was disposed while someone waited on it.
class ProviderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarvo
