/*
 * Turns times, scopes, prefixes, request ids and counts into the display strings of the
 * integrations page. The functions keep no state, and those with translated words read the
 * interface language at the call, so a text already shown must be made again after a language
 * change.
 */
#include "features/admin/presentation/integrations/integrations_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/admin/presentation/integrations/partner_key_rules.h"

namespace tarvo {

namespace {

constexpr qsizetype shownRequestIdLength = 8;

}  // namespace

QString integrationTimeText(const QDateTime& time) {
    // The C locale's digits, whatever the interface language.
    return time.toString(u"yyyy/MM/dd HH:mm"_s);
}

QString revokeKeyQuestion(const QString& keyName) {
    return trText(u"متأكد إنك عايز تلغي المفتاح \"%1\"؟\nأي نظام مربوط بالمفتاح ده مش هيقدر يدخل تاني."_s,
                  u"Are you sure you want to revoke the key \"%1\"?\nAny system connected with this key will no longer get in."_s)
        .arg(keyName);
}

// For example "shipments:read (Read shipments)" in English; a code outside the scope table appears
// twice, as its own label.
QString scopeChipText(const QString& code) { return code + u" ("_s + scopeCardLabel(code) + u")"_s; }

// The two isolate marks must stay paired around the prefix and bullets.
QString keyPrefixText(const QString& prefix) {
    // Isolated left to right, so the bullets follow the prefix in a right-to-left line too.
    return trText(u"البادئة: "_s, u"Prefix: "_s) + u"\u2066"_s + prefix + u"••••••••••••••••\u2069"_s;
}

// An id of 8 characters stays whole; one of 9 becomes 8 plus the dots, 11 characters in all.
QString shortRequestId(const QString& requestId) {
    return requestId.size() > shownRequestIdLength ? requestId.left(shownRequestIdLength) + u"..."_s : requestId;
}

QString deliveryAttemptsText(qint64 attempts, qint64 maxAttempts) {
    return QString::number(attempts) + u" / "_s + QString::number(maxAttempts);
}

QString durationText(qint64 milliseconds) { return QString::number(milliseconds) + u" ms"_s; }

}  // namespace tarvo
