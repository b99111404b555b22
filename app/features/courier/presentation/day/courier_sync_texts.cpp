/*
 * Turns sync results and queued offline actions into the words and icon names shown to the
 * courier, in Arabic or English. The two message functions test a SyncResult case by case, and the
 * first match wins, so the order of the tests is part of their meaning. The action functions read
 * the type, the payload's status and the references of a PendingOfflineAction, each with a
 * fallback for data that is absent. Nothing is stored here: the language is looked up on each
 * call, so callers must ask again after it changes.
 */
#include "features/courier/presentation/day/courier_sync_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/models/pending_offline_action.h"
#include "core/models/sync_result.h"

#include <QtCore/QLocale>

namespace tarvo {

namespace {

// QString::number ignores the locale, so counts appear with the digits 0 to 9 in both languages.
QString number(int value) { return QString::number(value); }

// Gives an empty string when the payload has no status or holds something other than a string. The
// type is checked before the value is taken, so a number or null there simply matches none of the
// known states.
QString payloadStatus(const PendingOfflineAction& action) {
    const auto status = action.payload.find("status");
    if (status == action.payload.end() || !status->is_string()) return {};
    return QString::fromStdString(status->get<std::string>());
}

}  // namespace

// The flag beside the text is true when the pass was offline, had failures or left actions queued,
// and false otherwise.
CourierSyncMessage courierDashboardSyncMessage(const SyncResult& result) {
    // Tested first, so an offline pass reports what is queued even if its other counts would match
    // a later case.
    if (result.offline)
        return {trText(u"مفيش نت دلوقتي. اتحفظت "_s + number(result.remaining) +
                           u" عملية على الموبايل، وهتتبعت لوحدها أول ما النت يرجع."_s,
                       u"No internet connection. "_s + number(result.remaining) + u" actions are safely queued on device."_s),
                true};
    // With 3 synced, 1 failed and 2 remaining the text says 3 were sent and 2 remain; the failed
    // count only selects this case.
    if (result.failed > 0 || result.remaining > 0)
        return {trText(u"اتبعت "_s + number(result.synced) + u" عملية، وفاضل "_s + number(result.remaining) +
                           u" هنحاول نبعتهم تاني."_s,
                       u"Synced "_s + number(result.synced) + u" actions; "_s + number(result.remaining) +
                           u" remain queued for retry."_s),
                true};
    // By now nothing failed and nothing remains, so 0 synced means there was nothing to send.
    if (result.synced == 0)
        return {trText(u"الشحنات متحدثة ومفيش حاجة مستنية"_s, u"Shipments are up to date with no pending actions"_s), false};
    return {trText(u"تمت مزامنة "_s + number(result.synced) + u" عملية بنجاح"_s,
                   u"Successfully synced "_s + number(result.synced) + u" actions"_s),
            false};
}

// Differs from the dashboard's message in what it stresses: with 3 synced and 1 failed it names
// the 1 that failed, not the 3 that went through. The remaining count appears only in the offline
// text.
CourierSyncMessage courierSyncCenterMessage(const SyncResult& result) {
    if (result.offline)
        return {trText(u"مفيش نت دلوقتي. "_s + number(result.remaining) + u" عملية محفوظة على الموبايل ومش هتضيع."_s,
                       u"Offline mode active. "_s + number(result.remaining) +
                           u" pending actions are safely stored on this device."_s),
                true};
    if (result.failed > 0)
        return {trText(number(result.failed) + u" عملية متبعتتش. شوف تفاصيلها وجرب تاني."_s,
                       u"Failed to sync "_s + number(result.failed) + u" actions. Review details and retry."_s),
                true};
    if (result.synced == 0) return {trText(u"مفيش عمليات جديدة تتبعت."_s, u"No new actions to synchronize."_s), false};
    return {trText(u"تم إرسال "_s + number(result.synced) + u" عملية بنجاح."_s,
                   number(result.synced) + u" actions synced successfully."_s),
            false};
}

QString courierPendingBannerText(int count) {
    // The count stands first in both languages, so only the rest is translated. Each translation
    // begins with the space that separates it from the number.
    return number(count) + trText(u" عملية معلقة محفوظة على الجهاز"_s, u" Pending Offline Actions Saved on Device"_s);
}

QString courierOfflineCopyText(const QDateTime& savedAt) {
    // The time is written in the manner of the app's chosen language, not of the device's locale.
    const QLocale locale(AppLocaleRegistry::isEn() ? QLocale::English : QLocale::Arabic);
    const QString time = locale.toString(savedAt.time(), QLocale::ShortFormat);
    return trText(u"مفيش نت دلوقتي. دي شحناتك زي ما كانت الساعة "_s + time +
                      u"، واللي هتعمله هيتبعت لوحده أول ما النت يرجع."_s,
                  u"No internet right now. These are your shipments as of "_s + time +
                      u"; whatever you do is sent once you are back online."_s);
}

QString courierSyncCenterSubtitle(int listed) {
    if (listed == 0) return trText(u"كل العمليات اتبعتت"_s, u"All operations are synchronized with the server"_s);
    return number(listed) + trText(u" عملية محفوظة على الجهاز"_s, u" offline actions queued on device"_s);
}

QString courierUnscopedActionsNote(int count) {
    return number(count) + trText(u" عملية من نسخة قديمة واقفة لأنها مش مربوطة بحساب. كلم الدعم قبل ما تمسح التطبيق."_s,
                                  u" legacy actions are quarantined because they lack an account scope. Contact support before uninstalling."_s);
}

// The type is tested before the payload: an update_status action gets its general label even if
// its payload says delivered. Returned and rescheduled share one label here, while
// courierActionIcon tells them apart.
QString courierActionLabel(const PendingOfflineAction& action) {
    if (action.type == u"update_status") return trText(u"تحديث حالة الشحنة"_s, u"Update Shipment Status"_s);
    if (action.type == u"corrupted") return trText(u"عملية تحتاج مراجعة الدعم"_s, u"Action Requires Support Review"_s);
    const QString status = payloadStatus(action);
    if (status == u"delivered") return trText(u"إثبات تسليم كامل"_s, u"Full Delivery Proof"_s);
    if (status == u"partial_delivered") return trText(u"إثبات تسليم جزئي"_s, u"Partial Delivery Proof"_s);
    if (status == u"returned" || status == u"rescheduled") return trText(u"ماتسلمتش"_s, u"Not delivered"_s);
    return trText(u"تحديث نتيجة التوصيل"_s, u"Update Delivery Outcome"_s);
}

// Looks at the payload's status alone and not at the type. An absent or unknown status ends at the
// last icon.
QString courierActionIcon(const PendingOfflineAction& action) {
    const QString status = payloadStatus(action);
    if (status == u"delivered") return u"task_alt"_s;
    if (status == u"partial_delivered") return u"call_split"_s;
    if (status == u"returned") return u"assignment_return"_s;
    if (status == u"rescheduled") return u"event_repeat"_s;
    return u"sync_problem"_s;
}

// Shortens an id for display. An absent or empty id gives no value, which lets the caller use its
// own fallback. Up to 8 characters stay exactly as they are, so "abc123" is unchanged; longer ids
// are cut to 8 and put in capitals, so "a1b2c3d4-e5f6" becomes "A1B2C3D4".
std::optional<QString> courierShortReference(const std::optional<QString>& id) {
    if (!id || id->isEmpty()) return std::nullopt;
    if (id->size() <= 8) return *id;
    return id->left(8).toUpper();
}

// Prefers the tracking number, then the shortened shipment id, and uses words only when neither is
// there, so the queued line has something in the reference's place.
QString courierActionReference(const PendingOfflineAction& action) {
    if (const std::optional<QString> tracking = action.trackingNumber()) return *tracking;
    if (const std::optional<QString> shortId = courierShortReference(action.shipmentId())) return *shortId;
    return trText(u"بدون رقم مرجعي"_s, u"No Reference"_s);
}

// Converts to the device's time zone before writing, on a 24-hour clock: 14:05 UTC reads 16:05 on
// a device two hours ahead.
QString courierActionTime(const QDateTime& time) { return time.toLocalTime().toString(u"yyyy/MM/dd – HH:mm"_s); }

QString courierActionQueuedLine(const PendingOfflineAction& action) {
    return trText(u"شحنة "_s, u"Shipment "_s) + courierActionReference(action) + u" • "_s +
           courierActionTime(action.timestamp);
}

// Empty for an action not yet tried, so the caller can tell that there is no line to show.
QString courierActionAttemptsLine(const PendingOfflineAction& action) {
    if (action.attemptCount <= 0) return {};
    QString line = trText(u"محاولات الإرسال: "_s, u"Attempts: "_s) + number(action.attemptCount);
    // The time of the last attempt is optional; without it the line ends after the count.
    if (action.lastAttemptAt)
        line += trText(u" • آخر محاولة "_s, u" • Last attempt "_s) + courierActionTime(*action.lastAttemptAt);
    return line;
}

}  // namespace tarvo
