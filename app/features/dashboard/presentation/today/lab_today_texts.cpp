/*
 * Pure text rules for the lab's home page: the greeting, the sentence about the day and the
 * sorting of what was typed. They depend on their arguments alone, with the time and the language
 * passed in.
 */
#include "features/dashboard/presentation/today/lab_today_texts.h"

#include "features/operations/data/models/operations_today.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

namespace tarvo {

QString labGreeting(const QString& fullName, const QTime& localTime, bool isEn) {
    const bool morning = localTime.hour() < 12;
    const QString greeting = isEn ? (morning ? u"Good morning"_s : u"Good evening"_s)
                                  : (morning ? u"صباح الخير"_s : u"مساء الخير"_s);
    // Trimming comes first, as a leading space would make the first section empty. "Mona Adel"
    // gives "Mona".
    const QString first = fullName.trimmed().section(u' ', 0, 0);
    if (first.isEmpty()) return greeting;
    return greeting + (isEn ? u", "_s : u" يا "_s) + first;
}

QString labTodaySummary(const OperationsToday& today, bool isEn) {
    const struct {
        qint64 count;
        const char16_t* en;
        const char16_t* ar;
    } counts[] = {
        {today.todayCreated, u" new", u" شحنة جديدة"},
        {today.todayDelivered, u" delivered", u" اتسلمت"},
        {today.todayReturned, u" returned", u" رجعت"},
        {today.backlogOutForDelivery, u" with couriers now", u" مع المناديب دلوقتي"},
    };
    QStringList parts;
    for (const auto& count : counts)
        if (count.count > 0) parts << QString::number(count.count) + QString::fromUtf16(isEn ? count.en : count.ar);
    if (isEn) return parts.isEmpty() ? u"No movement yet today."_s : u"Today: "_s + parts.join(u", "_s) + u'.';
    if (parts.isEmpty()) return u"لسه مفيش حركة النهارده."_s;
    if (parts.size() == 1) return u"النهارده: "_s + parts.first() + u'.';
    // takeLast removes the last part from the list, so the join doesn't repeat it and it can
    // follow the Arabic "and". A single part was handled above, as nothing would be left to join.
    const QString last = parts.takeLast();
    return u"النهارده: "_s + parts.join(u"، "_s) + u"، و"_s + last + u'.';
}

AskTarget askTargetOf(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return {};
    static const QRegularExpression searchable(u"[0-9٠-٩A-Za-z]"_s);
    // Search needs three characters and at least one Western or Arabic-Indic digit or Latin
    // letter. "12" is too short and goes to the palette, while any Latin word of three letters is
    // searched.
    if (text.size() >= 3 && text.contains(searchable)) return {AskTarget::Kind::shipmentSearch, text};
    return {AskTarget::Kind::commandPalette, text};
}

}  // namespace tarvo
