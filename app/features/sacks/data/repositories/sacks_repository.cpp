#include "features/sacks/data/repositories/sacks_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/json_record_fields.h"
#include "features/sacks/data/models/sack.h"

namespace tarvo {

QCoro::Task<Sack> SacksRepository::details(QString sackId) const {
    const QString path = endpoints::sacks.member(sackId);
    const Json answer = co_await LaravelScope::backend().get(path);
    const Json* data = answer.is_object() ? objectField(answer, "data") : nullptr;
    co_return Sack::fromJson(data ? *data : Json::object());
}

}  // namespace tarvo
