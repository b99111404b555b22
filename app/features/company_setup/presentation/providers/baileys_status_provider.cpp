/*
 * Asks the integrations API for the gateway's status with one fixed action command. The user id is
 * watched for its changes alone; its value does not go into the request.
 */
#include "features/company_setup/presentation/providers/baileys_status_provider.h"

#include "core/network/laravel/apis/laravel_integrations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/auth/presentation/providers/auth_providers.h"

namespace tarvo {

namespace {

Json baileysStatusCommand() { return Json{{"action", "baileys_status"}}; }

}  // namespace

const FutureProvider<Json> baileysStatusProvider([](Ref& ref) -> QCoro::Task<Json> {
    ref.watch(currentUserIdProvider);
    co_return co_await LaravelIntegrationsApi(LaravelScope::backend()).whatsappGateway(baileysStatusCommand());
});

}  // namespace tarvo
