#pragma once

#include <stdexcept>

class QString;

namespace tarvo {

// A value of the wrong JSON kind where the caller relies on one kind (a count that is not a number).
class TypeError : public std::runtime_error {
public:
    explicit TypeError(const QString& message);
    ~TypeError() override;
};

}  // namespace tarvo
