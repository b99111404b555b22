/*
 * Builds the interface texts that contain names, counts or times, and the location of the template
 * editor. Each function depends only on its arguments and the current language and keeps no state.
 * trText picks between the Arabic and the English text, so both are composed before one is chosen.
 * Where a value falls inside the sentence, each language is assembled whole, because the word
 * order around it differs.
 */
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"

#include "core/localization/app_localization_context.h"
#include "core/router/app_page.h"
#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/admin_pages.h"

#include <QtCore/QDateTime>

namespace tarvo {

namespace {

// Wraps each name in double braces, as placeholders are written in a template: "a" and "b" with ",
// " give "{{a}}, {{b}}". An empty list gives an empty string.
QString asPlaceholderList(const QStringList& names, const QString& separator) {
    QStringList written;
    for (const QString& name : names) written << u"{{"_s + name + u"}}"_s;
    return written.join(separator);
}

}  // namespace

// In the format, MM is the month and mm the minutes; swapping their case would still compile and
// print the wrong field. An invalid time gives an empty string.
QString whatsAppSessionTime(const QDateTime& time) { return time.toLocalTime().toString(u"dd/MM HH:mm"_s); }

std::optional<QString> whatsAppStatusSubtitle(const std::optional<QString>& botName,
                                              const std::optional<QString>& companyName) {
    // Only presence is tested, so a bot name that is present but empty still wins over the company
    // name.
    if (botName) return *botName;
    if (companyName) return trText(u"جلسة واتساب "_s, u"WhatsApp session "_s) + *companyName;
    return std::nullopt;
}

QString whatsAppLinkedNumberLine(const QString& phone) {
    return trText(u"الرقم المتصل: "_s, u"Linked number: "_s) + phone;
}

QString whatsAppLastUpdateLine(const QDateTime& time) {
    return trText(u"آخر تحديث: "_s, u"Last update: "_s) + whatsAppSessionTime(time);
}

QString whatsAppPairingPhoneHint() { return trText(u"201012345678 أو 01012345678"_s, u"201012345678 or 01012345678"_s); }

QString whatsAppGroupCount(qsizetype groups) {
    // Only the English noun changes with the number: 1 gives "1 group", while 0 and 5 give "0
    // groups" and "5 groups". The Arabic noun is the same for all counts.
    return QString::number(groups) + trText(u" مجموعة"_s, groups == 1 ? u" group"_s : u" groups"_s);
}

QString whatsAppGroupTileSubtitle(qint64 participants, const QString& jid) {
    // The noun is not adapted to the count, in either language; the group ID is appended
    // unchanged.
    return QString::number(participants) + trText(u" عضو  •  معرف المجموعة: "_s, u" members  •  Group ID: "_s) + jid;
}

QString merchantGroupLinkCount(qsizetype links) {
    return QString::number(links) + trText(u" ربط محفوظ"_s, links == 1 ? u" saved link"_s : u" saved links"_s);
}

QString merchantGroupNoLinksText() {
    return trText(u"لسه مفيش إعدادات إشعارات. اضغط \"إعدادات إشعارات تاجر\" واختار الجروب والحالات."_s,
                  u"No notification settings yet. Press \"Merchant notification settings\" and choose the group and statuses."_s);
}

QString merchantGroupMembershipHint(qint64 participants) {
    const QString count = QString::number(participants);
    return trText(u"الجروب فيه "_s + count + u" عضو. لو رقم التاجر مش فيه، ضيفه من واتساب."_s,
                  u"The group has "_s + count + u" members. If the merchant's number isn't in it, add it from WhatsApp."_s);
}

// The line break puts the group and the number of statuses on a second line of the notice.
QString merchantGroupSavedText(const QString& groupName, qsizetype statuses) {
    const QString count = QString::number(statuses);
    return trText(u"تم حفظ إعدادات إشعارات التاجر\nالجروب: "_s + groupName + u" · "_s + count + u" حالة"_s,
                  u"Merchant notification settings saved\nGroup: "_s + groupName + u" · "_s + count + u" statuses"_s);
}

QString merchantGroupDeleteMessage(const QString& merchantName, const QString& group) {
    return trText(u"إيقاف وحذف ربط "_s + merchantName + u" بالجروب "_s + group + u"؟"_s,
                  u"Stop and delete the link of "_s + merchantName + u" to the group "_s + group + u"?"_s);
}

// The limit is read from NotificationRepository, the class that also validates template bodies, so
// the number isn't repeated here. The result reads as length, slash, limit, then the word for
// characters.
QString whatsAppTemplateLengthText(qsizetype length) {
    return QString::number(length) + u" / "_s + QString::number(NotificationRepository::templateLengthLimit) +
           trText(u" حرف"_s, u" characters"_s);
}

QString whatsAppTemplatePlaceholderCount(qsizetype placeholders) {
    return QString::number(placeholders) + trText(u" متغير"_s, placeholders == 1 ? u" variable"_s : u" variables"_s);
}

QString whatsAppUnknownVariablesLine(const QStringList& names) {
    // Each language brings its own separator, the Arabic comma or the Latin one, so the list is
    // built twice.
    return trText(u"متغيرات غير معروفة: "_s + asPlaceholderList(names, u"، "_s),
                  u"Unknown variables: "_s + asPlaceholderList(names, u", "_s));
}

QString whatsAppRestoreTemplateMessage(const QString& label) {
    return trText(u"قالب \""_s + label + u"\" هيرجع للقالب الافتراضي بتاع النظام. تكمل؟"_s,
                  u"The \""_s + label + u"\" template will go back to the system default. Continue?"_s);
}

QString whatsAppTemplateEditorTitle(const QString& label) { return trText(u"قالب: "_s, u"Template: "_s) + label; }

QString whatsAppTemplateEditorLocation(const QString& status, const QString& label,
                                       const std::optional<QString>& companyId) {
    // A missing company is written as an empty company_id, so the key is present in either case
    // and the receiver has to treat empty as no company.
    return whatsAppTemplateEditorPage.location(
        {}, {{u"status"_s, status}, {u"label"_s, label}, {u"company_id"_s, companyId.value_or(QString())}});
}

}  // namespace tarvo
