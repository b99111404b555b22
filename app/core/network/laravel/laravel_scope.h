#pragma once

#include <memory>

namespace tarvo {

class LaravelTarvoBackend;
class TokenStore;

// The process-wide REST client and token store. The client is built on first use, after the build
// settings have been validated (a failure reaches the caller and nothing is kept), and then lives
// until the process ends.
class LaravelScope {
public:
    static LaravelTarvoBackend& backend();
    static std::shared_ptr<TokenStore> tokenStore();

    // Tests put their own client and store in place of the process-wide ones; null pointers end it.
    static void overrideForTests(std::shared_ptr<LaravelTarvoBackend> backend, std::shared_ptr<TokenStore> tokenStore);
};

}  // namespace tarvo
