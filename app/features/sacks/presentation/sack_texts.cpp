/*
 * Words the sack's status, routes, counts and handover messages in the current language, and picks
 * the colour of each stage. The functions keep no state: they read a Sack or plain numbers and
 * lean on sackWhen and sackCount for times and counted nouns. For the courier's list,
 * courierSackGroupKey and courierSackRowLine have to be called with the same mode, since the row
 * carries what the group key leaves out.
 */
#include "features/sacks/presentation/sack_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/presentation/sack_format.h"

#include <QtCore/QStringList>

namespace tarvo {

namespace {

// The non-blank parts, as they are, joined.
QString sackJoinedParts(const QStringList& parts, const QString& separator) {
    QStringList kept;
    // Blank parts are dropped before joining so that no separator is left hanging: "A" and "" give
    // "A", not "A — ".
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty()) kept << part;
    return kept.join(separator);
}

}  // namespace

QString sackStatusText(const Sack& sack) {
    // There is no default case, so a compiler that checks enum switches can point here when a
    // stage is added; the return after the switch covers a value outside the listed ones.
    switch (sack.stage()) {
    case SackStage::delivered:
        return trText(u"اتسلمت "_s, u"Delivered "_s) + sackWhen(sack.deliveredAt);
    case SackStage::onTheWay:
        return trText(u"في الطريق · استلمها "_s, u"On the way · taken "_s) + sackWhen(sack.pickedUpAt);
    case SackStage::withCourierNotPictured:
        return trText(u"مع المندوب، لسه ماصورهاش وهو بياخدها"_s, u"With the courier, not photographed yet"_s);
    case SackStage::waitingForCourier:
        return trText(u"مستنية مندوب"_s, u"Waiting for a courier"_s);
    case SackStage::waitingToGoOut:
        return trText(u"مستنية تطلع"_s, u"Waiting to go out"_s);
    }
    return {};
}

quint32 sackStageColor(SackStage stage) {
    switch (stage) {
    case SackStage::delivered:
        return AppPalette::emerald500;
    case SackStage::onTheWay:
        return AppPalette::sky500;
    case SackStage::withCourierNotPictured:
        return AppPalette::amber500;
    // Both waiting stages share one colour, which is also the fallback below.
    case SackStage::waitingForCourier:
    case SackStage::waitingToGoOut:
        return AppPalette::blue600;
    }
    return AppPalette::blue600;
}

QString sackOwnerLine(const Sack& sack) {
    return sack.merchantName + u" · "_s + trText(u"من"_s, u"from"_s) + u' ' + sack.origin;
}

QString sackRouteLine(const Sack& sack) {
    if (AppLocaleRegistry::isEn()) return sack.merchantName + u" · from "_s + sack.origin + u" to "_s + sack.place();
    return sack.merchantName + u" · من "_s + sack.origin + u" لـ "_s + sack.place();
}

QString sacksRegisteredTitle(qint64 count) {
    // The word order differs by language, so the count cannot sit in one shared pattern: English
    // puts it first, as in "3 sacks registered", Arabic puts the verb first.
    return AppLocaleRegistry::isEn() ? sackCount(count) + u" registered"_s : u"اتسجل "_s + sackCount(count);
}

QString sackSheetsText(qint64 sheets) {
    return QString::number(sheets) + (AppLocaleRegistry::isEn() ? u" sheet(s)"_s : u" ورقة"_s);
}

QString sackBannerText(qint64 total, qint64 waitingForPickup) {
    const QString held = sackCount(total);
    const bool english = AppLocaleRegistry::isEn();
    // waitingForPickup is counted within total: 5 and 2 give "You hold 5 sacks; 2 still need the
    // pickup photo", while 5 and 0 switch to the reminder about photographing at delivery.
    if (waitingForPickup == 0)
        return english ? held + u" on the way. Photograph them when you hand them over."_s
                       : u"معاك "_s + held + u" في الطريق. صورها وانت بتسلمها."_s;
    const QString waiting = QString::number(waitingForPickup);
    return english ? u"You hold "_s + held + u"; "_s + waiting + u" still need the pickup photo"_s
                   : u"معاك "_s + held + u"، منهم "_s + waiting + u" لسه ماصورتهاش وانت بتستلمها"_s;
}

QString sackHandoverKind(SackHandoverMode mode) {
    // These words skip trText and stay the same in both languages.
    return mode == SackHandoverMode::pickup ? u"pickup"_s : u"delivery"_s;
}

QString sackModeSegment(SackHandoverMode mode, qint64 count) {
    const QString word =
        mode == SackHandoverMode::pickup ? trText(u"استلام ("_s, u"Pickup ("_s) : trText(u"تسليم ("_s, u"Delivery ("_s);
    return word + QString::number(count) + u')';
}

QString sackHandoverAction(SackHandoverMode mode, qint64 selected) {
    const QString words = mode == SackHandoverMode::pickup
                              ? trText(u"صور واستلم ("_s, u"Photograph and take ("_s)
                              : trText(u"صور وسلم ("_s, u"Photograph and hand over ("_s);
    return words + QString::number(selected) + u')';
}

QString sackHandoverDone(SackHandoverMode mode, qint64 recorded) {
    // sackCount already follows the current language, so the count fits whichever of the two
    // sentences trText picks.
    const QString count = sackCount(recorded);
    if (mode == SackHandoverMode::pickup)
        return trText(u"تمام، اتسجل استلام "_s + count + u" بالصورة."_s,
                      u"Done: pickup of "_s + count + u" recorded with the photo."_s);
    return trText(u"تمام، اتسجل تسليم "_s + count + u" بالصورة."_s,
                  u"Done: delivery of "_s + count + u" recorded with the photo."_s);
}

QString sackCodeNotListed(const QString& code) {
    return trText(u"الكود "_s + code + u" مش معاك هنا."_s, u"Code "_s + code + u" is not in this list."_s);
}

QString courierSackRowLine(const Sack& sack, SackHandoverMode mode) {
    // Pickup rows name the destination because their group is keyed by merchant and origin;
    // delivery rows name the merchant because their group is keyed by the destination.
    QStringList parts{mode == SackHandoverMode::pickup ? sack.place() : sack.merchantName};
    if (sack.pickedUpAt) parts << trText(u"استلمتها "_s, u"Taken "_s) + sackWhen(sack.pickedUpAt);
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty()) kept << part;
    return kept.join(u" · "_s);
}

QString courierSackGroupKey(const Sack& sack, SackHandoverMode mode) {
    if (mode == SackHandoverMode::delivery) return sack.place();
    // Merchant "A" with origin "B" gives "A — B". If one is blank the other stands alone, and if
    // both are blank the key is empty, so such sacks share one key.
    return sackJoinedParts({sack.merchantName, sack.origin}, u" — "_s);
}

}  // namespace tarvo
