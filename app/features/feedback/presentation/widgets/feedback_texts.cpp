/*
 * Composes the feedback pages' sentences, counts and dates in English or Arabic. The language is
 * read at each call and the result is a plain string, so text already on screen has to be composed
 * again after a language change. Functions that take a name, title or date insert it as given,
 * which leaves formatting a date to the caller.
 */
#include "features/feedback/presentation/widgets/feedback_texts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <algorithm>

namespace tarvo {

QString supportingCompaniesText(int count) {
    // Counts below one are shown as one, so 0 reads as a single supporting company.
    const int shown = std::max(count, 1);
    if (AppLocaleRegistry::isEn())
        return u"%1 supporting %2"_s.arg(shown).arg(shown == 1 ? u"company"_s : u"companies"_s);
    if (shown == 1) return u"شركة مؤيدة واحدة"_s;
    if (shown == 2) return u"شركتان مؤيدتان"_s;
    // Arabic names one and two with the noun alone, uses the plural after 3 to 10 and the singular
    // from 11 on. So 7 and 10 get the plural here, while 11 falls through to the last line.
    if (shown <= 10) return u"%1 شركات مؤيدة"_s.arg(shown);
    return u"%1 شركة مؤيدة"_s.arg(shown);
}

QString commentCountText(int count) {
    // Only exactly 1 takes the singular in English, so zero reads "0 comments".
    if (AppLocaleRegistry::isEn()) return u"%1 %2"_s.arg(count).arg(count == 1 ? u"comment"_s : u"comments"_s);
    return u"%1 تعليق"_s.arg(count);
}

QString voteCountText(int count) {
    if (AppLocaleRegistry::isEn()) return u"%1 %2"_s.arg(count).arg(count == 1 ? u"vote"_s : u"votes"_s);
    return u"%1 صوت"_s.arg(count);
}

QString suggestionWithVotes(const QString& title, int votes) { return title + u" ("_s + voteCountText(votes) + u")"_s; }

// The moment is converted to the device's time zone first, so a release close to midnight can show
// a different day than its stored time. An invalid time gives an empty string.
QString releaseDateText(const QDateTime& time) { return time.toLocalTime().toString(u"yyyy/MM/dd"_s); }

QString followButtonText(bool following, int followers) {
    const QString count = QString::number(followers);
    return following ? trText(u"متابع ("_s, u"Following ("_s) + count + u")"_s
                     : trText(u"متابعة التحديثات ("_s, u"Follow Updates ("_s) + count + u")"_s;
}

QString commentsTitle(int count) {
    return trText(u"التعليقات ("_s, u"Comments & Discussion ("_s) + QString::number(count) + u")"_s;
}

QString primarySuggestionButtonText(const QString& primaryTitle) {
    // Without a title the general wording is used, as the other form would end in a bare colon.
    if (primaryTitle.isEmpty()) return trText(u"عرض الاقتراح الأساسي"_s, u"View Primary Suggestion"_s);
    return trText(u"روح لـ: "_s, u"Go to: "_s) + primaryTitle;
}

QString failureText(const QString& prefixAr, const QString& prefixEn, const QString& errorText) {
    return trText(prefixAr, prefixEn) + errorText;
}

QString attachmentSizeText(const QString& fileName, qint64 bytes) {
    // The size is rounded to whole units of 1024 bytes: 1536 bytes is 1.5 and shows as 2 KB, while
    // 500 bytes shows as 0 KB.
    return fileName + u" ("_s + QString::number(qRound64(double(bytes) / 1024.0)) + u" KB)"_s;
}

QString similarVotesText(int votes, const QString& statusLabel) {
    if (AppLocaleRegistry::isEn())
        return u"%1 %2 • %3"_s.arg(votes).arg(votes == 1 ? u"vote"_s : u"votes"_s, statusLabel);
    return u"%1 صوت • %2"_s.arg(votes).arg(statusLabel);
}

QString submitterLine(const QString& name, const QString& company, const QString& date) {
    return trText(u"مقدم الاقتراح: "_s, u"Submitted by: "_s) + name + u" ("_s + company + u")"_s +
           trText(u" • تاريخ الإنشاء: "_s, u" • Created: "_s) + date;
}

QString reportedLine(const QString& moduleName, const QString& date) {
    return trText(u"القسم: "_s, u"Module: "_s) + moduleName + trText(u" • تاريخ البلاغ: "_s, u" • Reported: "_s) + date;
}

// The locale supplies the month and day names for the pattern. The time is written in the zone it
// carries, without the conversion to local time that releaseDateText makes.
QString feedbackDate(const QDateTime& time, const QString& pattern) {
    const QLocale locale = AppLocaleRegistry::isEn() ? QLocale(QLocale::English) : QLocale(QLocale::Arabic, QLocale::Egypt);
    // Latin digits in both languages, as the board writes its figures.
    QString text = locale.toString(time, pattern);
    for (QChar& c : text)
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669) c = QChar(u'0' + (c.unicode() - 0x0660));
    return text;
}

}  // namespace tarvo
