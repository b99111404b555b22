#pragma once

#include <stdexcept>
#include <string>

namespace tarvo {

// A change to the preference store did not reach the disk, for callers whose contract is to throw.
class PreferenceWriteError : public std::runtime_error {
public:
    explicit PreferenceWriteError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tarvo
