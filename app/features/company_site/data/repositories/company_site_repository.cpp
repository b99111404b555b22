#include "features/company_site/data/repositories/company_site_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/state_error.h"
#include "features/company_site/data/models/company_site_settings.h"

namespace tarvo {

namespace {

CompanySiteSettings siteSettingsOf(const Json& answer) {
    const auto data = answer.find("data");
    return CompanySiteSettings::fromJson(data != answer.end() ? *data : Json());
}

}  // namespace

QCoro::Task<CompanySiteSettings> CompanySiteRepository::fetchSettings() const {
    co_return siteSettingsOf(co_await LaravelScope::backend().get(endpoints::companySite.collection()));
}

QCoro::Task<CompanySiteSettings> CompanySiteRepository::saveSettings(Json changes) const {
    co_return siteSettingsOf(co_await LaravelScope::backend().put(endpoints::companySite.collection(), std::move(changes)));
}

QCoro::Task<CompanySiteSettings> CompanySiteRepository::uploadLogo(QByteArray bytes, QString fileName) const {
    const LaravelStorageApi::FileAnswer answer = co_await LaravelStorageApi(LaravelScope::backend())
                                                     .postFile(endpoints::companySite.collectionAction(u"logo"_s),
                                                               std::move(bytes), std::move(fileName));
    if (!answer.succeeded()) throw StateError(u"logo upload failed: %1"_s.arg(answer.status));
    co_return CompanySiteSettings::fromJson(answer.dataObject());
}

}  // namespace tarvo
