#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

// A shipment event an endpoint may subscribe to, in the dialog's order.
struct WebhookEvent {
    QString code;
    QString descriptionAr;
    QString descriptionEn;
    bool tickedForNew = false;
};
const QList<WebhookEvent>& webhookEvents();
// The events ticked for a new endpoint, in the table's order.
QStringList defaultWebhookEvents();

// How the delivery log shows a status: its filter entry, its label in the table and its colour. A status
// outside the table is its own label, in the secondary text colour (no colour here).
struct DeliveryStatusLook {
    QString label;
    std::optional<quint32> colour;
};
DeliveryStatusLook deliveryStatusLook(const QString& status);
// The filter entries after "all statuses", as status and entry text.
struct DeliveryFilterEntry {
    QString status;
    QString entryAr;
    QString entryEn;
};
const QList<DeliveryFilterEntry>& deliveryFilterEntries();

// The endpoint dialog's checks, each the message to show or empty when the entry is fine. A URL must
// begin with "https://" exactly, after trimming. A new endpoint's secret needs 16 characters after
// trimming; an edit accepts any secret, an empty one keeping the current.
QString checkEndpointName(const QString& name);
QString checkEndpointUrl(const QString& url);
QString checkSigningSecret(const QString& secret, bool adding);

// The mark that begins every signing secret this page makes.
QString signingSecretPrefix();
// A fresh signing secret: the prefix and 32 lowercase hexadecimal digits from the system's
// cryptographically secure random source.
QString newSigningSecret();

}  // namespace tarvo
