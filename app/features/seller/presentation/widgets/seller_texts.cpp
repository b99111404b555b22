/*
 * Turns figures and names into the short Arabic or English texts the seller pages show. The
 * functions keep no state: most pick the wording through trText at the moment of the call, so a
 * caller has to ask again after the language changes. Counts go in through %1 or as ready-made
 * digits, while carrier names are joined on outside trText. sellerPercent is the shared number
 * format, which carrierDeliveryDays also uses for its days.
 */
#include "features/seller/presentation/widgets/seller_texts.h"

#include "core/localization/app_localization_context.h"
#include "features/seller/data/models/seller_carrier.h"

#include <cmath>

namespace tarvo {

QString sellerPercent(double value) {
    if (value == std::trunc(value)) return QString::number(qint64(value));
    return QString::number(value, 'f', 1);
}

QString carrierRateLead(bool hasRate) {
    return hasRate ? trText(u"نسبة التسليم"_s, u"Delivery rate"_s)
                   : trText(u"نسبة التسليم: لسه مفيش نتايج"_s, u"Delivery rate: no results yet"_s);
}

QString carrierDeliveryDays(double days) {
    if (days < 1) return trText(u"بتوصل في أقل من يوم"_s, u"Delivers within a day"_s);
    return trText(u"بتوصل في %1 يوم"_s, u"Delivers in %1 days"_s).arg(sellerPercent(days));
}

QString carrierReturnsWaiting(qint64 count) {
    return trText(u"%1 مرتجع لسه مارجعلكش"_s, u"%1 returns not back yet"_s).arg(count);
}

// Only the sign is used and the amount is not printed here: 0 and 150 give "Still holds", -50
// gives "You owe it".
QString carrierBalanceLabel(double balance) {
    return balance >= 0 ? trText(u"باقي عندها"_s, u"Still holds"_s) : trText(u"عليك ليها"_s, u"You owe it"_s);
}

QString sellerHomeCarrierLine(const SellerCarrier& carrier) {
    const QString handed = QString::number(carrier.handed);
    // A carrier without a rate gets the count alone, so a missing rate is not shown as 0%.
    if (!carrier.deliveryRate) return trText(handed + u" أوردر"_s, handed + u" orders"_s);
    const QString rate = QString::number(qint64(std::round(*carrier.deliveryRate)));
    // The rate is already on a 0 to 100 scale and is printed as it is. U+200E keeps the digits and
    // the percent sign in left-to-right order inside the Arabic line.
    return trText(handed + u" أوردر · تسليم \u200E"_s + rate + u'%', handed + u" orders · "_s + rate + u"% delivered"_s);
}

// Dates are day/month without leading zeros in both languages, so day 1 of month 3 is "1/3".
QString sellerHomeSubtitle(int fromDay, int fromMonth, int toDay, int toMonth) {
    const QString from = QString::number(fromDay) + u'/' + QString::number(fromMonth);
    const QString to = QString::number(toDay) + u'/' + QString::number(toMonth);
    return trText(u"أرقام "_s + from + u" لحد "_s + to + u"، والفلوس من الأول."_s,
                  u"Numbers from "_s + from + u" to "_s + to + u"; money all time."_s);
}

QString sellerReadyBanner(qint64 count) {
    return trText(u"عندك %1 أوردر جاهز يتسلم لشركة شحن."_s, u"You have %1 orders ready for a carrier."_s).arg(count);
}

QString transferDialogTitle(const QString& carrierName) {
    return trText(u"سجل تحويل من "_s, u"Record a transfer from "_s) + carrierName;
}

QString transferShouldHold(const QString& balance) {
    return trText(u"المفروض معاها دلوقتي: "_s, u"It should hold now: "_s) + balance;
}

QString transferDefaultNote(const QString& carrierName) { return u"تحويل من "_s + carrierName; }

QString transferRecorded(const QString& amount, const QString& carrierName) {
    // Names from data stay out of the wording, which would rewrite a "courier" in them.
    return trText(u"اتسجل تحويل "_s, u"Recorded a transfer of "_s) + amount + trText(u" من "_s, u" from "_s) +
           carrierName + u'.';
}

// The refusal is recognised by its text alone, so this depends on the message keeping the word
// "insufficient" in lower case. Any other message, including one with "Insufficient", is returned
// unchanged.
QString transferFailure(const QString& friendlyMessage, const QString& carrierName) {
    if (!friendlyMessage.contains(u"insufficient"_s, Qt::CaseSensitive)) return friendlyMessage;
    return trText(u"المبلغ أكبر من اللي المفروض يكون مع "_s, u"That is more than "_s) + carrierName +
           trText(u". ارفع شيت التسليمات الأول."_s, u" should hold. Upload its delivery sheet first."_s);
}

// The count is checked before the carrier: with nothing scanned the button reads "Hand over" even
// when a carrier is chosen.
QString handoverSubmitLabel(qsizetype count, const std::optional<QString>& carrierName) {
    if (count == 0) return trText(u"سلم"_s, u"Hand over"_s);
    if (!carrierName) return trText(u"سلم %1 أوردر"_s, u"Hand over %1 orders"_s).arg(count);
    // The count is filled in before the name is joined on, so a "%1" inside a carrier name stays
    // as written.
    return trText(u"سلم %1 أوردر لـ "_s, u"Hand %1 orders to "_s).arg(count) + *carrierName;
}

QString handoverCodesCount(qsizetype count) { return trText(u"%1 أوردر"_s, u"%1 orders"_s).arg(count); }

QString readyOrdersTitle(qsizetype count) {
    return trText(u"الأوردرات الجاهزة (%1)"_s, u"Ready orders (%1)"_s).arg(count);
}

// Below 1 the carrier name is not used, since nothing reached it.
QString handoverResultTitle(qint64 handed, const QString& carrierName) {
    if (handed < 1) return trText(u"ماتسلمش أي أوردر"_s, u"No orders were handed over"_s);
    return trText(u"اتسلم %1 أوردر لـ "_s, u"%1 orders handed to "_s).arg(handed) + carrierName;
}

QString handoverResultSubtitle(const QString& total) {
    return trText(u"إجمالي التحصيل عليهم "_s, u"They carry "_s) + total +
           trText(u". اطبع الكشف وخلي اللي استلم منهم يمضي عليه."_s, u" to collect. Print the sheet for their driver to sign."_s);
}

QString handoverSkippedHeading(qsizetype count) {
    return trText(u"%1 أوردر ماتسلمش:"_s, u"%1 not handed over:"_s).arg(count);
}

QString returnsCardTitle(qsizetype received) {
    if (received == 0) return trText(u"امسح المرتجع"_s, u"Scan the return"_s);
    return trText(u"استلمت %1 مرتجع"_s, u"%1 returns received"_s).arg(received);
}

QString carrierCitiesTitle(const QString& carrierName) {
    return carrierName + trText(u" في كل محافظة"_s, u" by governorate"_s);
}

// Handed, delivered and returned are listed even at zero; the fourth figure is optional. For 10,
// 7, 2 and 1 the English line ends in "Still out 1", and for 10, 8, 2 and 0 it stops at "Returned
// 2".
QString cityFiguresLine(qint64 handed, qint64 delivered, qint64 returned, qint64 withCarrier) {
    QStringList parts{trText(u"اتسلملها "_s, u"Handed "_s) + QString::number(handed),
                      trText(u"اتسلم "_s, u"Delivered "_s) + QString::number(delivered),
                      trText(u"رجع "_s, u"Returned "_s) + QString::number(returned)};
    if (withCarrier > 0) parts << trText(u"لسه معاها "_s, u"Still out "_s) + QString::number(withCarrier);
    return parts.join(u"  ·  "_s);
}

}  // namespace tarvo
