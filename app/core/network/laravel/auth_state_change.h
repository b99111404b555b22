#pragma once

namespace tarvo {

enum class AuthChangeKind { signedIn, signedOut };

// One event of the sign-in stream.
struct AuthStateChange {
    AuthChangeKind kind = AuthChangeKind::signedOut;

    friend bool operator==(const AuthStateChange&, const AuthStateChange&) = default;
};

}  // namespace tarvo
