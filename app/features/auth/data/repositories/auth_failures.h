#pragma once

#include "features/auth/data/models/auth_failure.h"

#include <exception>

namespace tarvo {

// The failures of the sign-in operations, each with its message in the interface language.
class AuthFailures {
public:
    // A sign-in request that did not succeed: connection, rejected credentials or a backend outage.
    static AuthFailure ofSignInRequest(const std::exception_ptr& error);
    static AuthFailure accountDisabled();
    static AuthFailure accountDetailsMissing();
    static AuthFailure recoveryLinkInvalid();
};

}  // namespace tarvo
