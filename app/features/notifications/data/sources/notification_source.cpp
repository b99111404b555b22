/*
 * Supplies the process's backend and clock as functions, so each call looks them up anew.
 */
#include "features/notifications/data/sources/notification_source.h"

#include "core/network/laravel/laravel_scope.h"

namespace tarvo {

NotificationSourceContext NotificationSourceContext::forThisProcess() {
    return {[]() -> LaravelTarvoBackend& { return LaravelScope::backend(); },
            [] { return QDateTime::currentDateTime(); }};
}

}  // namespace tarvo
