/*
 * Writes the texts the problem sheet shows and sends, in Arabic or English, and rounds the
 * shipping fee. The date label is the base: the note puts a sentence before it, and the composed
 * notes put that note above what the courier typed.
 */
#include "features/courier/presentation/outcomes/courier_problem_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "features/courier/presentation/outcomes/courier_outcome_texts.h"

namespace tarvo {

namespace {

// Monday comes first because QDate::dayOfWeek runs from 1 for Monday to 7 for Sunday and the label
// subtracts 1: a Sunday reads index 6.
const char16_t* const requestedWeekdaysEn[] = {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"};
const char16_t* const requestedWeekdaysAr[] = {u"الاثنين", u"الثلاثاء", u"الأربعاء", u"الخميس", u"الجمعة", u"السبت", u"الأحد"};
const char16_t* const requestedMonthsEn[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                    u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
const char16_t* const requestedMonthsAr[] = {u"يناير", u"فبراير", u"مارس", u"أبريل", u"مايو", u"يونيو",
                                    u"يوليو", u"أغسطس", u"سبتمبر", u"أكتوبر", u"نوفمبر", u"ديسمبر"};

}  // namespace

// Needs a valid date: both table lookups subtract 1 from numbers that start at 1.
QString courierRequestedDateLabel(const QDate& date, bool withYear) {
    const bool english = AppLocaleRegistry::isEn();
    const QString weekday = QString::fromUtf16((english ? requestedWeekdaysEn : requestedWeekdaysAr)[date.dayOfWeek() - 1]);
    const QString month = QString::fromUtf16((english ? requestedMonthsEn : requestedMonthsAr)[date.month() - 1]);
    QString label = weekday + u' ' + QString::number(date.day()) + u' ' + month;
    if (withYear) label += u' ' + QString::number(date.year()).rightJustified(4, u'0');
    return label;
}

QString courierRequestedDateNote(const QDate& date) {
    return trText(u"موعد التسليم الذي طلبه العميل: "_s, u"Consignee requested delivery on: "_s) +
           courierRequestedDateLabel(date);
}

QString composeCourierProblemNotes(const std::optional<QDate>& requestedDate, const QString& notes) {
    if (!requestedDate) return notes;
    const QString trimmed = notes.trimmed();
    const QString note = courierRequestedDateNote(*requestedDate);
    return trimmed.isEmpty() ? note : note + u'\n' + trimmed;
}

// Rounds by way of text, so the value equals what two decimals show: 45.678 becomes "45.68" and
// then 45.68.
double courierShippingFeeCollected(double shippingCost) { return QString::number(shippingCost, 'f', 2).toDouble(); }

QString courierProblemPhotoSizeLine(qint64 bytes) {
    const QString size = courierPhotoMegabytes(bytes);
    return trText(u"حجمها: "_s + size + u" ميجا"_s, u"Compressed size: "_s + size + u" MB"_s);
}

}  // namespace tarvo
