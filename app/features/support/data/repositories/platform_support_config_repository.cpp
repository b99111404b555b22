/*
 * Loads and saves the support settings at a single backend endpoint, checking the reply's envelope
 * here and leaving the fields to PlatformSupportConfig.
 */
#include "features/support/data/repositories/platform_support_config_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/format_error.h"
#include "features/support/data/models/platform_support_config.h"

namespace tarvo {

QCoro::Task<PlatformSupportConfig> PlatformSupportConfigRepository::load() const {
    const Json answer = co_await LaravelScope::backend().get(endpoints::platformSupportConfig.collection());
    // The end iterator stands for both a reply that is no object and one without "data", so one
    // test below covers the two.
    const auto data = answer.is_object() ? answer.find("data") : answer.end();
    // Anything else would show defaults that a save then writes over the stored values.
    if (data == answer.end() || !data->is_object()) throw FormatError(u"Invalid support settings"_s);
    co_return PlatformSupportConfig::fromJson(*data);
}

// The change is taken by value, so the coroutine owns its copy even if the caller's object is gone
// before the request ends.
QCoro::Task<> PlatformSupportConfigRepository::save(PlatformSupportConfigChange change) const {
    co_await LaravelScope::backend().put(endpoints::platformSupportConfig.collection(), change.toJson());
}

}  // namespace tarvo
