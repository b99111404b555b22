/*
 * Reads and removes the legacy token under laravelTokenKey(), and turns a removal the preference
 * store reports as failed into an exception, so a caller cannot take it for done.
 */
#include "core/network/laravel/tokens/preference_token_store.h"

#include "core/network/laravel/tokens/laravel_token_key.h"
#include "core/services/preference_store.h"
#include "core/services/preference_write_error.h"

namespace tarvo {

PreferenceTokenStore::PreferenceTokenStore() : store_(&preferences()) {}

std::optional<QString> PreferenceTokenStore::readToken() const { return store_->getString(laravelTokenKey()); }

void PreferenceTokenStore::clearToken() {
    if (!store_->remove(laravelTokenKey())) throw PreferenceWriteError("the legacy token could not be removed");
}

}  // namespace tarvo
