/*
 * Applies a fixed sequence of rules to a shipment and its attempts and appends a bilingual notice
 * for each rule that fires. The rules are independent blocks, so one shipment can collect several
 * notices; alternatives that must not appear together share an if/else chain. The block order is
 * the order of the returned list.
 */
#include "features/shipment/data/models/shipment_attention.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/phone_number.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_attempt.h"

#include <QtCore/QDateTime>
#include <algorithm>

namespace tarvo {

namespace {

using S = ShipmentStatus;
using Level = ShipmentAttentionLevel;

// Both wordings are passed in, but the notice keeps a single text, chosen when it is created; a
// later language change needs a new inspection.
ShipmentAttention notice(Level level, const QString& ar, const QString& en) { return {level, trText(ar, en)}; }

// Expects a lost or damaged shipment: any status other than lost is worded as damaged, so the
// caller must test the status first.
ShipmentAttention declaredNotice(const Shipment& shipment) {
    const bool lost = shipment.status == S::lost;
    QString ar = u"الشحنة متسجلة "_s + (lost ? u"ضايعة"_s : u"تالفة"_s);
    QString en = u"Shipment declared "_s + (lost ? u"lost"_s : u"damaged"_s);
    const QString reason = shipment.failureReason.value_or(QString());
    // Without a reason the sentence ends after the status, so no dangling "Reason:" appears.
    if (!reason.isEmpty()) {
        ar += u". السبب: "_s + reason;
        en += u". Reason: "_s + reason;
    }
    return notice(Level::critical, ar, en);
}

bool inActiveDelivery(S status) { return status == S::outForDelivery || status == S::processing; }

}  // namespace

QList<ShipmentAttention> ShipmentAttentionInspector::inspect(const Shipment& shipment,
                                                             const QList<ShipmentAttempt>& attempts) {
    QList<ShipmentAttention> notices;
    const S status = shipment.status;
    if (status == S::lost || status == S::damaged) notices << declaredNotice(shipment);

    // Counts from the attempts passed in, not from the shipment's own counter. With an empty list
    // this is 0, and the limit rule below can still fire from deliveryAttemptCount.
    const auto failed = std::count_if(attempts.begin(), attempts.end(), [](const ShipmentAttempt& attempt) {
        return attempt.outcome == ShipmentAttemptOutcome::failed;
    });
    const qint64 allowed = shipment.maxDeliveryAttempts;
    // Repeated failure takes precedence over the limit. With 2 failed attempts and a limit of 2,
    // staff see "2 delivery attempts failed" and not the limit notice as well; with 1 failed
    // attempt and a counter of 3 out of 3, an out-for-delivery shipment gets the limit notice.
    if (failed >= 2) {
        const QString count = QString::number(failed);
        // The allowed > 0 test below keeps a limit of 0 from counting as reached at once, since 0
        // >= 0 holds. The status test leaves out shipments that are neither in active delivery nor
        // rescheduled.
        notices << notice(Level::warning, u"فشلت "_s + count + u" محاولات تسليم. راجعها قبل المحاولة الجاية"_s,
                          count + u" delivery attempts failed. Review them before the next attempt"_s);
    } else if (allowed > 0 && shipment.deliveryAttemptCount >= allowed &&
               (inActiveDelivery(status) || status == S::rescheduled)) {
        const QString max = QString::number(allowed);
        notices << notice(Level::warning, u"خلصت كل المحاولات المسموحة ("_s + max + u')',
                          u"Maximum delivery attempts reached ("_s + max + u')');
    }

    // The date is optional and is tested before it is dereferenced. The result depends on the
    // clock, so the same shipment can gain this notice when inspected again later.
    if (status == S::rescheduled && shipment.rescheduledDate &&
        *shipment.rescheduledDate < QDateTime::currentDateTime()) {
        notices << notice(Level::warning, u"ميعاد التأجيل فات والشحنة لسه متسلمتش"_s,
                          u"The rescheduled date has passed and the shipment is not delivered yet"_s);
    }

    if (status == S::returned || status == S::returnInWarehouse) {
        notices << notice(Level::warning, u"مرتجع مستني يرجع للتاجر"_s, u"Return shipment awaiting merchant handback"_s);
    } else if (status == S::notReceivedFromCourier) {
        notices << notice(Level::critical, u"المندوب لسه مسلمش الشحنة. كلمه دلوقتي"_s,
                          u"The courier has not handed the shipment back. Call them now"_s);
    }

    // An unset courier and an empty courier id are folded into one case, as both mean nobody is
    // assigned.
    if (inActiveDelivery(status) && shipment.courierId.value_or(QString()).isEmpty()) {
        notices << notice(Level::warning, u"الشحنة في التوصيل ومفيش مندوب عليها"_s,
                          u"No courier assigned to a shipment in an active delivery stage"_s);
    }

    // A missing address and an invalid phone share one notice, so having both does not warn twice.
    // This rule ignores the status and applies at every stage.
    if (shipment.customerAddress.trimmed().isEmpty() || !isValidInternationalPhone(shipment.customerPhone)) {
        notices << notice(Level::warning, u"بيانات الاتصال ناقصة (التليفون أو العنوان). كملها قبل التوزيع"_s,
                          u"Contact details are incomplete (phone or address). Complete them before dispatch"_s);
    }
    return notices;
}

}  // namespace tarvo
