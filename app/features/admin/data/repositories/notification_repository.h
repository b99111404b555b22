#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// The WhatsApp messaging calls of the backend: the gateway's commands, the merchant group links, the
// merchants they are made for, the status templates, the direct message provider's settings, the
// operational alerts and the notification outbox. Each
// call reaches the process's REST client afresh; failures are the backend's errors.
class NotificationRepository {
public:
    // POST /api/v1/whatsapp/gateway with the command as built (see whatsAppGatewayCommand): the
    // answer's "data" object, else an empty object.
    QCoro::Task<Json> gatewayCommand(Json command) const;
    // The session status of the signed-in user's company ("baileys_status", no company id).
    QCoro::Task<Json> getBaileysStatus() const;

    // The company's merchant group links ("list_groups"): the object entries of the answer's "data"
    // list, in order.
    QCoro::Task<QList<Json>> getWhatsAppGroups(const std::optional<QString>& companyId) const;
    QCoro::Task<Json> getWhatsAppGroupStats(const std::optional<QString>& companyId) const;
    QCoro::Task<void> toggleWhatsAppGroup(const QString& linkId, bool active) const;
    QCoro::Task<void> deleteWhatsAppGroup(const QString& linkId) const;
    // Creates or replaces the merchant's link, always on, with the id and name trimmed; "created".
    QCoro::Task<QString> saveMerchantGroupMapping(const QString& groupJid, const QString& groupName,
                                                  const QString& merchantId, const QStringList& statuses) const;
    // The company's active merchants: one page of 200 profiles.
    QCoro::Task<QList<Json>> getMerchants() const;

    // The company's template records, in the backend's order.
    QCoro::Task<QList<Json>> getWhatsAppTemplates(const std::optional<QString>& companyId) const;
    // Stores the company's own text for the status: "name", "company_id" when given, "body" trimmed and
    // "status" "active" or "inactive".
    QCoro::Task<void> updateWhatsAppTemplate(const std::optional<QString>& companyId, bool active,
                                             const QString& body, const QString& status) const;
    QCoro::Task<Json> restoreDefaultWhatsAppTemplate(const std::optional<QString>& companyId,
                                                     const QString& status) const;

    // The direct message provider's settings of the company, their update and a test message.
    QCoro::Task<Json> getCloudSettings(const QString& companyId) const;
    QCoro::Task<Json> updateCloudSettings(Json body) const;
    QCoro::Task<Json> testCloudApi(Json body) const;

    // The template rules, pure. A placeholder is "{{", one or more ASCII letters, digits or underscores,
    // and "}}". Lengths are in code points of the text as typed.
    //
    // Null when the body may be saved, else its message: empty (after trimming), longer than 4000, a
    // brace left over once the placeholders are taken out, or names that are no variable.
    static std::optional<QString> validateWhatsAppTemplateBody(const QString& body);
    // The distinct placeholder names, sorted by character code.
    static QStringList extractPlaceholders(const QString& body);
    static qsizetype whatsappTemplateLength(const QString& body);
    // Every placeholder of a variable replaced by its sample value (trimmed, "-" when blank); any other
    // text, unknown placeholders included, as typed.
    static QString renderTemplate(const QString& body);
    // The placeholder names of the body that are no variable, sorted.
    static QStringList unknownPlaceholders(const QString& body);

    static constexpr qsizetype templateLengthLimit = 4000;

    // The company's operational alerts: the object entries of GET /api/v1/integrations/alerts's "data"
    // list, in the backend's order.
    QCoro::Task<QList<Json>> getOperationalAlerts() const;
    // The notification outbox: the object entries of the "data" list of GET
    // /api/v1/integrations/outbox/notifications, or of its "data" page object's list, in order.
    QCoro::Task<QList<Json>> getOutbox() const;
    // Alerts are raised by the backend on its own: sends nothing and answers {"ok": true, "dispatched": true}.
    QCoro::Task<Json> runOperationalAlerts() const;
    // "resolved" posts the alert's resolve action; any other target ("acknowledged", "ignored") its
    // acknowledge action. The answer is not read.
    QCoro::Task<void> resolveOperationalAlert(const QString& alertId, const QString& status) const;
    // The backend has no call to mark an outbox entry: these send nothing.
    QCoro::Task<void> markSent(const QString& entryId) const;
    QCoro::Task<void> markFailed(const QString& entryId) const;
};

}  // namespace tarvo
