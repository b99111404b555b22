#pragma once

#include "core/utils/json.h"
#include "core/widgets/status/app_status_kind.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

namespace tarvo {

// The readings and labels of the notifications page, in the language in force.

// A member's text as it came; `fallback` when missing or null.
QString notificationField(const Json& row, const char* key, const QString& fallback = QString());

// An alert's type, severity and status labels (an unknown value as it is), and the severity's colour.
QString alertTypeLabel(const QString& type);
QString alertSeverityLabel(const QString& severity);
quint32 alertSeverityColor(const QString& severity);
QString alertStatusLabel(const QString& status);
// An alert's status as its tile reads it: "open" when missing.
QString alertTileStatus(const Json& alert);
// The open alerts are those whose "status" is the text "open"; one without a status is closed here.
bool isOpenAlert(const Json& alert);

// The alerts tab's counts: open, open and urgent, open and high.
struct AlertCounts {
    int open = 0;
    int urgent = 0;
    int high = 0;
    friend bool operator==(const AlertCounts&, const AlertCounts&) = default;
};
AlertCounts alertCounts(const QList<Json>& alerts);

// An outbox entry's status label and kind, and its channel's label and Material icon.
QString outboxStatusLabel(const QString& status);
AppStatusKind outboxStatusKind(const QString& status);
QString outboxChannelLabel(const QString& channel);
QString outboxChannelIcon(const QString& channel);

// A date-time text in "yyyy/MM/dd HH:mm" as written (an offset is not applied); "-" for what is no text.
QString notificationDate(const Json& row, const char* key);
// "N new alerts created" for the answer's "totalCreated", else "total_created", else 0.
QString alertsGeneratedMessage(const Json& answer);
// The WhatsApp click-to-chat address for the phone's digits and the message.
QUrl whatsAppChatLink(const QString& phone, const QString& message);

}  // namespace tarvo
