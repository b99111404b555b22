/*
 * Passes release requests on to the platform API and turns the listed rows into models. Each call
 * builds its own API object on the backend scope, and errors are not caught here.
 */
#include "features/platform/data/repositories/app_versions_repository.h"

#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_scope.h"

namespace tarvo {

QCoro::Task<QList<AppVersionModel>> AppVersionsRepository::fetchVersions() const {
    const QList<Json> rows = co_await LaravelPlatformApi(LaravelScope::backend()).appVersions();
    QList<AppVersionModel> releases;
    releases.reserve(rows.size());
    // fromJson throws on a bad row, which ends the coroutine with that exception and drops the
    // rows read so far.
    for (const Json& row : rows) releases.append(AppVersionModel::fromJson(row));
    co_return releases;
}

QCoro::Task<void> AppVersionsRepository::publishVersion(Json body) const {
    co_await LaravelPlatformApi(LaravelScope::backend()).publishAppVersion(std::move(body));
}

QCoro::Task<void> AppVersionsRepository::deleteVersion(QString id) const {
    co_await LaravelPlatformApi(LaravelScope::backend()).deleteAppVersion(id);
}

}  // namespace tarvo
