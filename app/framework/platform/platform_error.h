#pragma once

#include <stdexcept>
#include <string>

namespace tarvo {

// A platform service failed or is not present on this machine.
class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tarvo
