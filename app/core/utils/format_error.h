#pragma once

#include <stdexcept>

class QString;

namespace tarvo {

// Data is not in the form it claims to have (text invalid in its character set, a malformed record).
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const QString& message);
    ~FormatError() override;
};

}  // namespace tarvo
