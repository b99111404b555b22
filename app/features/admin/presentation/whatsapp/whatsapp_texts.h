#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class QDateTime;

namespace tarvo {

// The texts of the WhatsApp pages that are made from data, in the interface language; numbers are
// written in ASCII digits.

// Day/month hour:minute in local time, two digits each: "05/03 09:07".
QString whatsAppSessionTime(const QDateTime& time);
// The bot's name, else "جلسة واتساب " and the company's name; nothing when both are unknown.
std::optional<QString> whatsAppStatusSubtitle(const std::optional<QString>& botName,
                                              const std::optional<QString>& companyName);
QString whatsAppLinkedNumberLine(const QString& phone);
QString whatsAppLastUpdateLine(const QDateTime& time);
// An example number in international and in local form, for the pairing field.
QString whatsAppPairingPhoneHint();

QString whatsAppGroupCount(qsizetype groups);
QString whatsAppGroupTileSubtitle(qint64 participants, const QString& jid);
QString merchantGroupLinkCount(qsizetype links);
QString merchantGroupNoLinksText();
QString merchantGroupMembershipHint(qint64 participants);
QString merchantGroupSavedText(const QString& groupName, qsizetype statuses);
QString merchantGroupDeleteMessage(const QString& merchantName, const QString& group);

QString whatsAppTemplateLengthText(qsizetype length);
QString whatsAppTemplatePlaceholderCount(qsizetype placeholders);
QString whatsAppUnknownVariablesLine(const QStringList& names);
QString whatsAppRestoreTemplateMessage(const QString& label);
QString whatsAppTemplateEditorTitle(const QString& label);

// The full editor's location for one status template: every value percent-encoded.
QString whatsAppTemplateEditorLocation(const QString& status, const QString& label,
                                       const std::optional<QString>& companyId);

}  // namespace tarvo
