/*
 * Loads one company's detail, keyed by company id, and turns an unusable answer into an error that
 * readers can show.
 */
#include "features/platform/presentation/providers/platform_company_detail_provider.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/state_error.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/data/repositories/platform_control_repository.h"
#include "features/platform/presentation/providers/platform_control_repository_provider.h"

namespace tarvo {

const FutureProviderFamily<Json, QString> platformCompanyDetailProvider(
    [](Ref& ref, const QString& companyId) -> QCoro::Task<Json> {
        // The id itself is not used; watching it makes the detail afresh when the signed-in user
        // changes.
        ref.watch(currentUserIdProvider);
        const auto repository = ref.watch(platformControlRepositoryProvider);
        Json detail = co_await repository->getCompanyDetail(companyId);
        // Null, arrays and scalars are refused along with an object without members: {} throws,
        // {"id":"7"} passes.
        if (!detail.is_object() || detail.empty())
            throw StateError(trText(u"مقدرناش نحمل بيانات الشركة. جرب تاني."_s,
                                    u"Could not load the current company details. Please try again."_s));
        co_return detail;
    });

}  // namespace tarvo
