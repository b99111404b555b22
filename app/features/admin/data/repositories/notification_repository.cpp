/*
 * Carries the notification screens' calls to the integrations, operations and platform APIs. The
 * WhatsApp group, session and template restore methods build a command and send it through
 * gatewayCommand, while templates are listed and stored by calls of their own. The class keeps no
 * state, so the methods can be called in any order. Some methods send nothing and finish at once.
 */
#include "features/admin/data/repositories/notification_repository.h"

#include "core/network/laravel/apis/laravel_integrations_api.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/admin/data/models/whatsapp_gateway_answer.h"

namespace tarvo {

namespace {

// The object entries of the answer's "data" list.
QList<Json> dataObjectRows(const Json& answer) {
    // An answer of another shape gives an empty list, not an error, so the caller cannot tell it
    // from a list without entries. Entries that are not objects are skipped.
    QList<Json> rows;
    if (!answer.is_object()) return rows;
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array()) return rows;
    for (const Json& row : *data)
        if (row.is_object()) rows << row;
    return rows;
}

}  // namespace

// The shared path of the gateway methods; a failure here reaches their callers as it is.
QCoro::Task<Json> NotificationRepository::gatewayCommand(Json command) const {
    LaravelIntegrationsApi api(LaravelScope::backend());
    co_return co_await api.whatsappGateway(std::move(command));
}

QCoro::Task<Json> NotificationRepository::getBaileysStatus() const {
    co_return co_await gatewayCommand(whatsAppGatewayCommand(u"baileys_status"_s, std::nullopt));
}

QCoro::Task<QList<Json>> NotificationRepository::getWhatsAppGroups(const std::optional<QString>& companyId) const {
    co_return dataObjectRows(co_await gatewayCommand(whatsAppGatewayCommand(u"list_groups"_s, companyId)));
}

QCoro::Task<Json> NotificationRepository::getWhatsAppGroupStats(const std::optional<QString>& companyId) const {
    co_return co_await gatewayCommand(whatsAppGatewayCommand(u"group_stats"_s, companyId));
}

QCoro::Task<void> NotificationRepository::toggleWhatsAppGroup(const QString& linkId, bool active) const {
    // The link id alone names the group, so no company id is passed. The new state is sent
    // outright, not flipped, so repeating the call asks for the same state.
    co_await gatewayCommand(
        whatsAppGatewayCommand(u"toggle_group"_s, std::nullopt, Json{{"id", linkId}, {"is_active", active}}));
}

QCoro::Task<void> NotificationRepository::deleteWhatsAppGroup(const QString& linkId) const {
    co_await gatewayCommand(whatsAppGatewayCommand(u"delete_group"_s, std::nullopt, Json{{"id", linkId}}));
}

QCoro::Task<QString> NotificationRepository::saveMerchantGroupMapping(const QString& groupJid, const QString& groupName,
                                                                      const QString& merchantId,
                                                                      const QStringList& statuses) const {
    Json fields = Json::object();
    fields["merchant_id"] = merchantId;
    // Pasted ids and names may carry spaces, and " abc " must name the same group as "abc". The
    // merchant id and the statuses are sent as given.
    fields["group_jid"] = groupJid.trimmed();
    fields["group_name"] = groupName.trimmed();
    fields["notify_on_statuses"] = statuses;
    // Saving again over a link that toggleWhatsAppGroup switched off sends it as active.
    fields["is_active"] = true;
    co_await gatewayCommand(whatsAppGatewayCommand(u"save_merchant_group_mapping"_s, std::nullopt, fields));
    // A fixed word, given for a new and a replaced link alike once the command has succeeded.
    co_return u"created"_s;
}

QCoro::Task<QList<Json>> NotificationRepository::getMerchants() const {
    const LaravelOperationsApi api(LaravelScope::backend());
    // A single request of up to 200 rows, unlike MerchantPricingRepository::loadMerchants, which
    // reads page after page.
    co_return co_await api.profiles(Json{{"role", "merchant"}, {"is_active", "true"}, {"per_page", 200}});
}

QCoro::Task<QList<Json>> NotificationRepository::getWhatsAppTemplates(const std::optional<QString>& companyId) const {
    LaravelIntegrationsApi api(LaravelScope::backend());
    co_return co_await api.whatsappTemplates(companyId);
}

// The body is not checked here, so callers run validateWhatsAppTemplateBody first. The reference
// parameters are copied into the request before the co_await, so the request does not depend on
// the caller's strings while it waits.
QCoro::Task<void> NotificationRepository::updateWhatsAppTemplate(const std::optional<QString>& companyId, bool active,
                                                                 const QString& body, const QString& status) const {
    Json request = Json::object();
    // The keys are easy to mix up: "name" holds the status the text is for, while "status" below
    // says whether the template is on. For the status "x" switched off, the request has "name" "x"
    // and "status" "inactive".
    request["name"] = status;
    if (companyId) request["company_id"] = *companyId;
    request["body"] = body.trimmed();
    request["status"] = active ? "active" : "inactive";
    LaravelIntegrationsApi api(LaravelScope::backend());
    co_await api.storeWhatsappTemplate(std::move(request));
}

QCoro::Task<Json> NotificationRepository::restoreDefaultWhatsAppTemplate(const std::optional<QString>& companyId,
                                                                         const QString& status) const {
    // Here "status" is the status whose text is restored, not the on or off flag that
    // updateWhatsAppTemplate sends under the same key.
    Json command = Json::object();
    command["action"] = "restore_template";
    command["status"] = status;
    if (companyId) command["company_id"] = *companyId;
    co_return co_await gatewayCommand(std::move(command));
}

QCoro::Task<Json> NotificationRepository::getCloudSettings(const QString& companyId) const {
    LaravelIntegrationsApi api(LaravelScope::backend());
    co_return co_await api.getWhatsappCloudSettings(companyId);
}

QCoro::Task<Json> NotificationRepository::updateCloudSettings(Json body) const {
    LaravelIntegrationsApi api(LaravelScope::backend());
    co_return co_await api.updateWhatsappCloudSettings(std::move(body));
}

QCoro::Task<Json> NotificationRepository::testCloudApi(Json body) const {
    LaravelIntegrationsApi api(LaravelScope::backend());
    co_return co_await api.testWhatsappCloudApi(std::move(body));
}

QCoro::Task<QList<Json>> NotificationRepository::getOperationalAlerts() const {
    const LaravelOperationsApi api(LaravelScope::backend());
    co_return co_await api.alerts();
}

QCoro::Task<QList<Json>> NotificationRepository::getOutbox() const {
    LaravelPlatformApi api(LaravelScope::backend());
    co_return dataObjectRows(co_await api.notificationOutbox());
}

QCoro::Task<Json> NotificationRepository::runOperationalAlerts() const {
    // A constant answer: both flags are true without any request, so they say nothing about
    // whether an alert went out.
    co_return Json{{"ok", true}, {"dispatched", true}};
}

QCoro::Task<void> NotificationRepository::resolveOperationalAlert(const QString& alertId,
                                                                  const QString& status) const {
    const LaravelOperationsApi api(LaravelScope::backend());
    // The comparison is exact and case-sensitive, so "Resolved" would acknowledge the alert
    // instead of resolving it.
    if (status == u"resolved"_s)
        co_await api.resolveAlert(alertId);
    else
        co_await api.acknowledgeAlert(alertId);
}

// The co_return makes this a coroutine that completes without waiting, so callers can await it
// like the other calls.
QCoro::Task<void> NotificationRepository::markSent(const QString&) const { co_return; }

QCoro::Task<void> NotificationRepository::markFailed(const QString&) const { co_return; }

}  // namespace tarvo
